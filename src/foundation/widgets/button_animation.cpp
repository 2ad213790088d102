/*
 * Swells an object briefly when its button is clicked, and plays a sound if the scene is the
 * lobby. Created picks the object and listens for clicks, which count only while this component is
 * enabled and a Control on the same object, if there is one, is interactable. A new click stops
 * the running swell before starting another, so that the two do not set the scale in turn.
 */
#include "foundation/widgets/button_animation.h"

#include "engine/audio/audio_source.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/control.h"
#include "foundation/scenes/load_scene_manager.h"

namespace corvane {
namespace {

constexpr int kSwellSteps = 5;
constexpr float kScalePerStep = 0.04f;
constexpr float kStepSeconds = 0.01f;
constexpr std::string_view kSoundObject = "ButtonSound";

} // namespace

REGISTER_COMPONENT(ButtonAnimation);

void ButtonAnimation::Attached() {
    isAnim = fields()["isAnim"].AsBool(true);
}

void ButtonAnimation::Created() {
    target_ = object();
    // Without this field the button itself swells.
    if (fields().Has("targetRect"))
        Bind(target_, "targetRect");
    PointerEvents::Of(object()).clicked.Add(this, [this](const Pointer&) {
        const Control* control = GetComponent<Control>();
        if (enabled() && (!control || control->interactable()))
            OnPointerClick();
    });
}

void ButtonAnimation::OnPointerClick() {
    if (LoadSceneManager::GetCurSceneType() == eSceneType::Lobby)
        PlayButtonSound();
    // The same click may just have hidden the button.
    if (!isLive() || !isAnim)
        return;
    animation_.Stop();
    animation_ = StartRoutine(Animation());
}

void ButtonAnimation::PlayButtonSound() {
    Object* speaker = World::Find(kSoundObject);
    // The speaker is created on first need and named, so that later clicks find it by that name
    // instead of creating another.
    if (!speaker && (speaker = Instantiate("Effect/ButtonSound")))
        speaker->SetName(std::string{kSoundObject});
    if (AudioSource* source = speaker ? speaker->GetComponent<AudioSource>() : nullptr)
        source->Play();
}

Routine ButtonAnimation::Animation() {
    for (int step = 1; step < 2 * kSwellSteps; ++step) {
        // Steps 1 to 5 give 1.04 up to 1.2, and steps 6 to 9 give 1.16 down to 1.04; the line
        // after the loop ends at exactly 1.
        SetScale(1 + kScalePerStep * static_cast<float>(kSwellSteps - std::abs(kSwellSteps - step)));
        co_await Seconds(kStepSeconds);
    }
    SetScale(1);
}

void ButtonAnimation::SetScale(float scale) {
    if (target_)
        target_->SetLocalScale(Vec3{scale});
}

} // namespace corvane
