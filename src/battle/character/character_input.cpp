// What a Character does in each frame, and with the player's keys.

#include "battle/animation/player_animator.h"
#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/character/player_hud.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/movement/player_sit.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/auto_fire.h"
#include "battle/weapons/grenade.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/pick_up_manage.h"
#include "battle/weapons/sniper.h"
#include "battle_scene/missions/mission_manager.h"
#include "engine/core/clock.h"
#include "foundation/windows/option_ui.h"

namespace corvane::inline Tavo {
namespace {

constexpr int kToggleMode = 1;

/// The state that a key asks for in this frame. In hold mode a tap within one frame ends with its release.
std::optional<bool> AskedState(KeyEvent key, int mode, bool isOn) {
    const bool wentDown = InputManager::GetKeyDown(key);
    if (mode == kToggleMode)
        return wentDown ? std::optional(!isOn) : std::nullopt;
    return wentDown || InputManager::GetKeyUp(key) ? std::optional(InputManager::GetKey(key)) : std::nullopt;
}

void CoolEventGrenades(const Inventory& inventory) {
    for (Grenade* grenade : inventory.EventGrenades) {
        if (grenade && grenade->EventCooltime > 0)
            grenade->EventCooltime -= Time::delta();
    }
}

} // namespace

void Character::OnUpdate() {
    if (!InGameSend::ReadyToSend)
        return;
    _PlayerSit->Update();
    if (!IsMine)
        return;
    AnimatorManager->_Update();
    PlayerHud::Update();
    MissionManager::Instance().Update();
    if (_PlayerCamera->Free())
        return;
    CoolEventGrenades(*Inven);
    if (!InputBlock::All && Status.IsAlive())
        ReadInput();
}

void Character::ReadInput() {
    if (Weapon* weapon = heldWeapon())
        weapon->Input();
    Inven->UpdateInput();
    m_pickUp->Update();
    Move->InputUpdate();
    _AutoFire->Update();
    ReadStanceKeys();
    if (InputManager::GetKeyDown(KeyEvent::Jump))
        Move->Jump();
    if (Sniper* rifle = heldSniper(); rifle && InputManager::GetKeyDown(KeyEvent::Scope))
        rifle->Zoom(!rifle->IsZoom);
    if (InputManager::GetKeyDown(KeyEvent::Reverse))
        _PlayerCamera->Reverse();
}

// Both keys share one message: a second one in the same frame would undo the first, whose echo is still on its way.
void Character::ReadStanceKeys() {
    const std::optional<bool> walk = AskedState(KeyEvent::Walk, OptionUI::WalkingMode(), Move->IsWalk);
    const std::optional<bool> sit = AskedState(KeyEvent::Sit, OptionUI::SittingMode(), _PlayerSit->IsSit);
    if (walk || sit)
        InGameSend::SitWalk(sit.value_or(_PlayerSit->IsSit), walk.value_or(Move->IsWalk));
}

} // namespace corvane::inline Tavo
