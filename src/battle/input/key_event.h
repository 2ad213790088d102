#pragma once

namespace corvane::inline Tavo {

/// What a key or an on-screen button means in a battle. The numbers travel on the wire.
enum class KeyEvent {
    Forward,
    Back,
    Right,
    Left,
    Fire,
    Scope,
    Sit,
    Reload,
    Escape,
    Jump,
    Weapon1,
    Weapon2,
    Weapon3,
    Weapon4,
    Weapon5,
    Weapon6,
    Walk,
    Chatting,
    WeaponData,
    Ranking,
    Skill1,
    Skill2,
    Skill3,
    Interaction,
    Confirm,
    Cancel,
    TypeChange,
    Reverse,
    PickUp,
    Joystick,
    None,
};

/// None is a key like any other, and counts.
inline constexpr int kKeyEventCount = static_cast<int>(KeyEvent::None) + 1;

} // namespace corvane::inline Tavo
