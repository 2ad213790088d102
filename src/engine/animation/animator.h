#pragma once

#include "engine/animation/animated.h"

namespace corvane {

namespace animation {
struct StateMachine;
}

/// A state of one layer, as polled. The name is empty where there is none.
struct AnimatorState {
    std::string_view name;
    /// 0 at the start and 1 at the end of the first play; it goes on growing.
    float normalizedTime = 0;
};

/// Runs a state machine on the objects below its own. Parameters, layers and states that the machine lacks are
/// ignored, and read as zero or empty.
class Animator final : public Animated {
public:
    Animator();
    ~Animator() override;

    /// Starts another machine, by resource path, from its defaults.
    void SetController(std::string_view path);
    /// The last part of the machine's path.
    std::string_view controllerName() const;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Holds for the next animation step only.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    int layerCount() const;
    /// During a transition, the state being left.
    AnimatorState currentState(int layer = 0) const;
    /// During a transition, the state being entered.
    AnimatorState nextState(int layer = 0) const;
    bool inTransition(int layer = 0) const;
    /// Whether the current or the next state has that name.
    bool IsInState(std::string_view name, int layer = 0) const;

    /// Puts every layer that has the state into it without a fade; false if none has.
    bool Play(std::string_view state, float normalizedTime = 0);
    void Advance(float seconds) override;

private:
    struct Playback;

    void Attached() override;
    void Created() override;
    void Disabled() override;
    void StartPlayback();
    void ClearTriggers();

    std::shared_ptr<const animation::StateMachine> machine_;
    std::vector<float> parameters_;
    /// Made once the objects below exist, which is when the animator is first shown.
    std::unique_ptr<Playback> playback_;
    float speed_ = 1;
    bool wasShown_ = false;
};

} // namespace corvane
