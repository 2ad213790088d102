/*
 * Lets the player take the weapon of a dead character nearby. Update looks for a body afresh on
 * each call, shows the button and sends the request; the weapon changes hands only in Set.
 */
#include "battle/weapons/pick_up_manage.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_hud.h"

namespace corvane::inline Tavo {
namespace {

// Compared with a squared distance, so the reach is about 1.73: an offset of (1, 1, 0) gives 2 and
// counts, (2, 0, 0) gives 4 and doesn't.
constexpr float kSquaredReach = 3;

bool LiesWithinReach(const Character& body, const Character& player) {
    if (&body == &player || body.Status.IsAlive() || !body.RightHand)
        return false;
    const Vec3 way = body.RightHand->position() - player.object().position();
    return glm::dot(way, way) < kSquaredReach;
}

} // namespace

void PickUpManage::Set(Character& picker, Character* victim, std::string_view weaponName) {
    picker.Inven->PickUp(weaponName);
    // The echo may come after the victim's respawn.
    if (victim && victim->Status.IsDeath())
        victim->Inven->EmptyHand();
    picker.Inven->SetUI();
}

void PickUpManage::Update() {
    if (!Character::Player || !Character::Player->Status.Current.IsWeaponSupport)
        return;
    DistanceCheck();
    WeaponHud::ShowPickUpButton(IsUI());
    // IsUI is true only with a target that holds a weapon, which the next line depends on.
    if (IsUI() && InputManager::GetKeyDown(KeyEvent::PickUp))
        InGameSend::PickUp(m_target->Id, m_target->heldWeapon()->name);
}

bool PickUpManage::IsUI() const {
    const Weapon* dropped = m_target ? m_target->heldWeapon() : nullptr;
    return dropped && dropped->object().active();
}

void PickUpManage::DistanceCheck() {
    m_target = nullptr;
    for (Character* body : PoolingManager::Character.GetList()) {
        if (LiesWithinReach(*body, *Character::Player)) {
            // The first body in the pool's order wins, not the nearest.
            m_target = body;
            return;
        }
    }
}

} // namespace corvane::inline Tavo
