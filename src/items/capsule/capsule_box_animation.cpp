/*
 * Watches the Animator beside it and reacts once to each state it enters, as the template's fields
 * say. A shake runs as a routine that rattles the box with falling strength, sets it to its
 * resting angle and plays the opening clip. A closing state plays the same clip backwards.
 */
#include "items/capsule/capsule_box_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"

namespace corvane {
namespace {

constexpr int kGood = 2;
constexpr int kBetter = 3;
constexpr float kTilt = 0.6f;
constexpr float kSecondsPerJolt = 0.05f;
constexpr Vec3 kAtRest{0, 180, 0};

} // namespace

REGISTER_COMPONENT(CapsuleBoxAnimation);

void CapsuleBoxAnimation::Shake(int abilityAmount) {
    if (abilityAmount >= kGood) {
        originPosition = object().position();
        originRotation = object().rotation();
        if (abilityAmount == kGood) {
            // The intensity divided by the decay gives the number of jolts: about 10 here, or half
            // a second, and about 25 for kBetter, or 1.25 seconds.
            shake_decay = 0.03f;
            shake_intensity = 0.3f;
        } else if (abilityAmount == kBetter) {
            shake_decay = 0.02f;
            shake_intensity = 0.5f;
        }
        temp_shake_intensity = shake_intensity;
    }
    // Below kGood no intensity is set, so with none left over the loop in Move is skipped and the
    // box opens at once.
    StartRoutine(Move());
}

Routine CapsuleBoxAnimation::Move() {
    while (temp_shake_intensity > 0) {
        // Each jolt starts from the stored rotation, so the tilts do not add up. Changing single
        // components breaks the unit length, hence the normalizing.
        Quat jolted = originRotation;
        jolted.x += Random::Range(-temp_shake_intensity, temp_shake_intensity) * kTilt;
        jolted.z += Random::Range(-temp_shake_intensity, temp_shake_intensity) * kTilt;
        object().SetRotation(glm::normalize(jolted));
        temp_shake_intensity -= shake_decay;
        co_await Seconds(kSecondsPerJolt);
    }
    object().SetEulerAngles(kAtRest);
    PlayOpen(1);
}

void CapsuleBoxAnimation::PlayOpen(float speed) {
    if (auto* player = GetComponent<ClipPlayer>())
        player->Play("open", speed);
}

void CapsuleBoxAnimation::Update() {
    const Animator* animator = GetComponent<Animator>();
    if (!animator)
        return;
    // During a transition the state being entered counts, so the box reacts when the transition
    // starts.
    const std::string_view state = (animator->inTransition() ? animator->nextState() : animator->currentState()).name;
    if (state == state_)
        return;
    state_ = state;
    if (const Data& amount = fields()["shakeIn"][state]; !amount.isNull())
        Shake(amount.AsInt());
    for (const Data& closing : fields()["closeIn"].items()) {
        if (closing.AsString() == state)
            Close();
    }
}

} // namespace corvane
