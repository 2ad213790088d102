#pragma once

#include "engine/core/ref.h"

namespace corvane::inline Tavo {

class Character;

/// Blends a character's pose and capsule between standing and crouching.
class PlayerSit {
public:
    explicit PlayerSit(Character& owner);

    void Update();
    /// Whether there is room overhead. Without it the player can change neither crouch nor walk.
    bool IsStand() const;

    /// As the battle server last confirmed it.
    bool IsSit = false;
    /// From 0, standing, to 1.
    float m_sitValue = 0;

private:
    void Apply();

    Ref<Character> m_owner;
};

} // namespace corvane::inline Tavo
