/*
 * Decides once per update whether to pull the trigger of the weapon it was given. An enemy under
 * the crosshair must first be held for a moment; firing then goes on briefly after the aim has
 * slipped off, and another enemy met soon afterwards is fired at without the wait. Three timers
 * carry this from one update to the next.
 */
#include "battle/weapons/auto_fire.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/gun_dual.h"
#include "battle/weapons/hit_box.h"
#include "battle/weapons/knife.h"
#include "engine/core/clock.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kRestBeforeFiring = 0.1f;
constexpr float kFollowThrough = 0.5f;
constexpr float kStaysAlert = 1;

} // namespace

void AutoFire::SetWeapon(Weapon* weapon) {
    _Weapon = weapon;
    if (!weapon)
        return;
    m_range = dynamic_cast<Knife*>(weapon) ? StatusSystem::KnifeRange : StatusSystem::GunRange;
    // Ends the follow-through, so a newly drawn weapon does not go on firing for the one before
    // it.
    m_remainTime = 0;
}

void AutoFire::Update() {
    m_remainTime = std::max(m_remainTime - Time::delta(), 0.0f);
    m_justTime = std::max(m_justTime - Time::delta(), 0.0f);
    if (!_Weapon || !m_set || InputBlock::Fire)
        return;
    // A pair is let through because its two guns cool down separately; Fire tests the right one
    // and leaves the left to FireLeft.
    if (_Weapon->isCoolingDown() && !dynamic_cast<GunDual*>(_Weapon.get()))
        return;

    if (!AimsAtEnemy()) {
        m_enemyTime = 0;
        if (m_remainTime > 0)
            Fire();
        return;
    }
    m_enemyTime += Time::delta();
    // A first enemy is fired at after 0.1 seconds of steady aim, a second one met within 1 second
    // of the last such shot at once.
    if (m_justTime > 0 || m_enemyTime >= kRestBeforeFiring) {
        Fire();
        m_remainTime = kFollowThrough;
        m_justTime = kStaysAlert;
    }
}

void AutoFire::Fire() {
    auto* pair = dynamic_cast<GunDual*>(_Weapon.get());
    if (_Weapon && (!pair || !pair->isCoolingDown()))
        _Weapon->FireSendTry();
    if (pair)
        pair->FireLeft();
}

bool AutoFire::AimsAtEnemy() const {
    const Character& player = *_Weapon->Owner;
    const HitBox* box = HitBox::FirstAlong(player._PlayerCamera->GetRay(), m_range);
    return box && box->character()->Status.IsAlive() && !box->character()->IsTeamMateOf(player);
}

} // namespace corvane::inline Tavo
