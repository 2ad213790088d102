/*
 * Sends an action's number and a trigger to the animators, then follows the resulting state frame
 * by frame to run callbacks at points of its progress. Set and Event work as a pair: Set fires the
 * trigger and stops following the last action, and Event starts to follow the new one on the
 * animator and layer that count for this character. States are matched to actions by the
 * enumerators' names, so the two have to agree. Init comes first, since the owner that it finds
 * decides which animator is followed.
 */
#include "battle/animation/player_animator.h"

#include "battle/character/character.h"
#include "battle/weapons/gun_dual.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "foundation/helpers/enum_names.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kFirstPersonLayer = 0;
constexpr int kSecondGunLayer = 1;
constexpr int kUpperBodyLayer = 1;
constexpr float kQuickChangeSpeed = 2;
constexpr float kSecondsBeforeFidget = 10;

// While a blend runs, the current state is still the one being left, so the state it leads to is
// what counts.
bool IsHeadingFor(const Animator& animator, std::string_view state, int layer) {
    return (animator.inTransition(layer) ? animator.nextState(layer) : animator.currentState(layer)).name == state;
}

/// Nothing once the state has been left.
std::optional<float> ProgressOf(const Animator* animator, std::string_view state, int layer) {
    if (!animator)
        return std::nullopt;
    // Both are looked at, because during a blend the state may be the one fading out or the one
    // coming in.
    for (const AnimatorState& playing : {animator->currentState(layer), animator->nextState(layer)}) {
        if (playing.name == state)
            return playing.normalizedTime;
    }
    return std::nullopt;
}

Routine FollowAction(Ref<Animator> animator, std::string_view state, int layer, std::vector<PlayerAnimator::Cue> cues) {
    do {
        co_await NextFrame();
    } while (!animator || !IsHeadingFor(*animator, state, layer));

    while (true) {
        const std::optional<float> progress = ProgressOf(animator, state, layer);
        // With cues at 0.3 and 0.8, a progress of 0.5 runs the first; if the state is left then,
        // the second runs at once. The exchange empties a cue before calling it, so later frames
        // pass it by.
        for (PlayerAnimator::Cue& cue : cues) {
            if (cue.action && (!progress || *progress >= cue.normalizedTime))
                std::exchange(cue.action, nullptr)();
        }
        if (!progress)
            co_return;
        co_await NextFrame();
    }
}

} // namespace

void PlayerAnimator::Init(Animator* first, Animator& third) {
    m_owner = third.object().GetComponentInParent<Character>();
    m_third = third;
    if (first)
        m_first = first;
}

void PlayerAnimator::Set(AnimationType action, ThirdType weapon) {
    Set(Parameters::AnimationType, static_cast<int>(action));
    m_third->SetInteger(ParameterToString(Parameters::WeaponType), static_cast<int>(weapon));
    // The trigger comes after the numbers, so that the transition it sets off finds the new ones.
    SetTrigger(ParameterToString(Parameters::Trigger));
    m_routine.Stop();
}

void PlayerAnimator::SetFloat(std::string_view name, float value) {
    for (Animator* animator : {m_third.get(), m_first.get()}) {
        if (animator)
            animator->SetFloat(name, value);
    }
}

void PlayerAnimator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void PlayerAnimator::SetTrigger(std::string_view name) {
    for (Animator* animator : {m_third.get(), m_first.get()}) {
        if (animator)
            animator->SetTrigger(name);
    }
}

void PlayerAnimator::Event(AnimationType action, std::vector<Cue> cues) {
    m_routine = m_owner->StartRoutine(FollowAction(GetAnimator(), EnumName(action), LayerOf(action), std::move(cues)));
}

void PlayerAnimator::Event(AnimationType action, float normalizedTime, std::function<void()> callback) {
    Event(action, {Cue{normalizedTime, std::move(callback)}});
}

PlayerAnimator::AnimationType PlayerAnimator::GetCurrent() const {
    const Animator* animator = GetAnimator();
    const std::string_view state = animator ? animator->currentState(GetLayer()).name : std::string_view{};
    for (const auto& [action, name] : kEnumerators<AnimationType>) {
        if (name == state)
            return action;
    }
    // A missing animator, or a state that bears no enumerator's name, counts as None.
    return AnimationType::None;
}

Animator* PlayerAnimator::GetAnimator() const {
    return m_owner->IsMine ? m_first : m_third;
}

int PlayerAnimator::GetLayer() const {
    return m_owner->IsMine ? kFirstPersonLayer : kUpperBodyLayer;
}

int PlayerAnimator::LayerOf(AnimationType action) const {
    // The player's second gun of a pair fires on a layer of its own, so its cues must be timed
    // there and not on layer 0.
    if (m_owner->IsMine && action == AnimationType::Fire2 && dynamic_cast<GunDual*>(m_owner->heldWeapon()))
        return kSecondGunLayer;
    return GetLayer();
}

float PlayerAnimator::GetSpeed() const {
    return m_owner->Status.Current.IsWeaponChangeSpeedUp ? kQuickChangeSpeed : 1;
}

void PlayerAnimator::_Update() {
    // A state other than Idle starts the count over.
    m_idle2Time = GetCurrent() == AnimationType::Idle ? m_idle2Time + Time::delta() : 0;
    if (m_idle2Time <= kSecondsBeforeFidget || !m_first)
        return;
    m_idle2Time = 0;
    // Written to the first-person animator directly: the third-person figure doesn't fidget, and
    // pending cues stay.
    m_first->SetInteger(ParameterToString(Parameters::AnimationType), static_cast<int>(AnimationType::Idle2));
    m_first->SetTrigger(ParameterToString(Parameters::Trigger));
}

std::string_view PlayerAnimator::AniToString(AnimationType action) {
    return action == AnimationType::None ? std::string_view{} : EnumName(action);
}

std::string_view PlayerAnimator::ParameterToString(Parameters parameter) {
    // Rests on the order of the enumerators: a new one gets a name only between Trigger and
    // Gender.
    return Parameters::Trigger <= parameter && parameter <= Parameters::Gender ? EnumName(parameter)
                                                                               : std::string_view{};
}

} // namespace corvane::inline Tavo
