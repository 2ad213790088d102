/*
 * Throws a spent case out of a weapon and lets it ring on a hard surface. Create takes a pooled
 * effect and gives its body a velocity and a spin; when the case's trigger meets a hard layer,
 * Land starts a separate sound there and removes the case.
 */
#include "battle/effects/cartridge.h"

#include "battle/pools/person_model.h"
#include "battle/pools/pooling_manager.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/rigid_body.h"

namespace corvane::inline Tavo {
namespace {

/// Degrees a second about each axis.
constexpr float kMostSpin = 900;
constexpr float kLandingSoundDistance = 20;

bool IsHard(int layer) {
    using Name = PersonModel::LayerName;
    return Layers::Mask({Name::Ground, Name::Wood, Name::Metal, Name::Stone, Name::Glass}) & LayerBit(layer);
}

} // namespace

REGISTER_COMPONENT(Cartridge);

void Cartridge::Create(Vec3 velocity, Vec3 position, Vec3 forward, std::string_view weaponName) {
    const bool isShell = Contains(weaponName, "AA-12");
    const Effect* spent = PoolingManager::Effect.Create(isShell ? "CartridgeBig" : "Cartridge", position);
    if (!spent)
        return;
    spent->object().SetRotation(LookRotation(forward));
    if (auto* body = spent->GetComponent<RigidBody>()) {
        // Each axis draws its own spin, up to 900 degrees a second either way, which is two and a
        // half turns.
        const auto spin = [] { return Random::Range(-kMostSpin, kMostSpin); };
        body->SetVelocity(velocity);
        body->SetAngularVelocity(Vec3{spin(), spin(), spin()});
    }
}

void Cartridge::OnAwake() {
    // The base reads the settings that time the effect, which end a case that meets nothing hard.
    Effect::OnAwake();
    SoundName = fields()["SoundName"].AsString();
    if (auto* collider = GetComponent<Collider>())
        collider->triggerEntered.Add(this, &Cartridge::Land);
}

void Cartridge::Land(const Collider& surface) {
    if (!object().active() || !IsHard(surface.object().layer()))
        return;
    if (Effect* sound = Effect::Create("Sound3D", SoundName)) {
        sound->object().SetPosition(object().position());
        // This has to follow Create, which sets the usual distance together with the clip.
        sound->SetDistance(kLandingSoundDistance);
    }
    Remove();
}

} // namespace corvane::inline Tavo
