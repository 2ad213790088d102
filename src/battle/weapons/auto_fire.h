#pragma once

#include "engine/core/ref.h"

namespace corvane::inline Tavo {

class Weapon;

/// Assisted fire: it pulls the player's trigger while the crosshair rests on a living enemy.
class AutoFire {
public:
    void Set(bool value) { m_set = value; }
    /// Nothing for a weapon that it must leave alone.
    void SetWeapon(Weapon* weapon);
    void Update();
    void Fire();

    bool m_set = false;

private:
    bool AimsAtEnemy() const;

    Ref<Weapon> _Weapon;
    float m_range = 0;
    /// For how long the crosshair has rested on an enemy.
    float m_enemyTime = 0;
    /// For how long the trigger stays pulled without one.
    float m_remainTime = 0;
    /// For how long the next enemy is fired at without delay.
    float m_justTime = 0;
};

} // namespace corvane::inline Tavo
