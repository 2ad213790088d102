#pragma once

#include "engine/core/routine.h"

#include <string_view>
#include <vector>

namespace corvane {
class Animator;
}

namespace corvane::inline Tavo {

class Character;

/// Drives a character's third-person state machine and the player's first-person one, and calls back at chosen points
/// of an action. Weapons take their timing from it.
class PlayerAnimator {
public:
    /// A value's name is that of its state. These numbers and ThirdType's travel on the wire.
    enum class AnimationType { None, Idle, Reload, Fire, Equip, Unequip, Fire2, Idle2, Reload2, Move };
    /// How a figure holds a weapon.
    enum class ThirdType {
        None,
        Rifle,
        Pistol,
        Knife,
        Grenade,
        Sniper,
        BaseballBat,
        DualSmg,
        Famas,
        GripRifle,
        Boltaction,
        Revolver,
        JapFlintlock,
        P90,
        Hatchet,
        Katana,
        Ots48k,
        Uzi,
        DualPistol,
    };
    enum class Parameters {
        None,
        Trigger,
        WeaponType,
        AnimationType,
        Height,
        MultiMove,
        MoveSpeed,
        Gender,
        EquipSpeed,
        Move,
    };
    /// What to do when an action has come so far: 0 is its start and 1 its end.
    struct Cue {
        float normalizedTime;
        std::function<void()> action;
    };

    /// The owner is the character above `third`. Without `first`, `m_first` stays as it is.
    void Init(Animator* first, Animator& third);

    /// Starts an action, and drops the pending cues of the last Event.
    void Set(AnimationType action, ThirdType weapon);
    // These go to both animators.
    void Set(Parameters parameter, float value) { SetFloat(ParameterToString(parameter), value); }
    void Set(Parameters parameter, int value) { SetInteger(ParameterToString(parameter), value); }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);

    /// Call it right after Set. Each cue runs once: at its time, or when the state is left before that.
    void Event(AnimationType action, std::vector<Cue> cues);
    void Event(AnimationType action, float normalizedTime, std::function<void()> callback);

    AnimationType GetCurrent() const;
    /// The animator whose states count: the first-person one for the player, else the third-person one.
    Animator* GetAnimator() const;
    int GetLayer() const;
    /// The rate of drawing a weapon and of putting it away.
    float GetSpeed() const;
    /// Lets the player's hands fidget after a while at rest.
    void _Update();

    /// Empty for None.
    static std::string_view AniToString(AnimationType action);
    /// Empty for None, EquipSpeed and Move.
    static std::string_view ParameterToString(Parameters parameter);

    /// That of the weapon before the player's camera; other characters have none.
    Ref<Animator> m_first;
    Ref<Animator> m_third;

private:
    int LayerOf(AnimationType action) const;

    Ref<Character> m_owner;
    RoutineHandle m_routine;
    float m_idle2Time = 0;
};

} // namespace corvane::inline Tavo
