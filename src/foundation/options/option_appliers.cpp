/*
 * Pushes stored options into the audio, texture, light, bloom and fog settings of the engine.
 * Appliers without a parameter read their option themselves, and those that need a scene object
 * find it by name. DoTexture_Filter_Quilty and quiltyShow run several of them together, and the
 * DoGameOption component applies the shadows when its scene starts.
 */
#include "foundation/options/game_optione.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/bloom.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"

namespace corvane {
namespace {

constexpr int kFinestShadowResolution = 4096;
constexpr float kHiddenSecondsAroundChange = 5;

/// Nothing for a value that is neither on nor off.
std::optional<bool> AsSwitch(int value) {
    return value == 0 || value == 1 ? std::optional{value == 1} : std::nullopt;
}

// Null both when the scene has no such object and when no T is found on it.
template <class T>
T* FindOn(std::string_view objectName) {
    Object* object = World::Find(objectName);
    return object ? object->GetComponentInChildren<T>() : nullptr;
}

void ApplyTextureOptions() {
    Game_Optione::DoTextureQullity(Game_Optione::instance().TextureQullityValue());
    Game_Optione::DoTexturefillter(Game_Optione::instance().TexturefillterValue());
}

/// Applies the shadow option, and clears the fog, when its scene starts.
class DoGameOption final : public Component {
    void Started() override {
        Game_Optione::DoShadow();
        // Off whatever the stored fog option says, which this component does not read.
        Environment::SetFog(false);
    }
};

REGISTER_COMPONENT(DoGameOption);

} // namespace

void Game_Optione::DoGameSound(float volume) {
    AudioListener::SetVolume(volume);
}

void Game_Optione::DoLobbysound() {
    if (auto* music = FindOn<AudioSource>("BGMLobby(Clone)"))
        music->SetVolume(instance().lobbySoundValue());
}

void Game_Optione::DoTextureQullity(int quality) {
    // The limit counts the other way: quality 0 gives kMaxTextureLimit, the coarsest, and quality
    // kMaxTextureLimit gives 0, the full size.
    if (quality >= 0 && quality <= GraphicsQuality::kMaxTextureLimit)
        GraphicsQuality::current().textureLimit = GraphicsQuality::kMaxTextureLimit - quality;
}

void Game_Optione::DoTexturefillter(int isOn) {
    if (const std::optional<bool> smooth = AsSwitch(isOn))
        GraphicsQuality::current().antiAliasing = *smooth ? GraphicsQuality::kAntiAliasingSamples : 0;
}

void Game_Optione::DoShadow() {
    Light* sun = FindOn<Light>("Directional Light");
    const std::optional<bool> isOn = AsSwitch(instance().ShdowEffectValue());
    if (!sun || !isOn)
        return;
    sun->shadows.kind = *isOn ? Shadows::Soft : Shadows::None;
    if (*isOn)
        sun->shadows.resolution = kFinestShadowResolution;
}

void Game_Optione::DoBloom() {
    Bloom* bloom = FindOn<Bloom>("Camera");
    const std::optional<bool> isOn = AsSwitch(instance().BloomEffectValue());
    if (bloom && isOn)
        bloom->SetEnabled(*isOn);
}

void Game_Optione::DoFogEffect() {
    if (const std::optional<bool> isOn = AsSwitch(instance().fogEffectValue()))
        Environment::SetFog(*isOn);
}

void Game_Optione::DoTexture_Filter_Quilty() {
    ApplyTextureOptions();
    DoShadow();
    DoBloom();
}

// The picture stays hidden for ten seconds in all, with the change in the middle. The options are
// read after the first wait, so a choice made during it still counts.
Routine Game_Optione::quiltyShow(Ref<Object> picture) {
    picture->SetActive(false);
    co_await Seconds(kHiddenSecondsAroundChange);
    ApplyTextureOptions();
    co_await Seconds(kHiddenSecondsAroundChange);
    // The object may have been destroyed during the waits.
    if (picture)
        picture->SetActive(true);
}

} // namespace corvane
