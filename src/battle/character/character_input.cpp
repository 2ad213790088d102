#include "battle/animation/player_animator.h"
#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/movement/player_sit.h"

namespace corvane::inline Tavo {

void Character::OnUpdate() {
    // TODO(battle): [network] if (!InGameSend::ReadyToSend) return;
    _PlayerSit->Update();
    if (!IsMine)
        return;
    AnimatorManager->_Update();
    // TODO(battle): [hud] hud->Update(); MissionManager::Update();
    if (_PlayerCamera->Free())
        return;
    // TODO(battle): [weapons] Cool the event grenades.
    if (!InputBlock::All && Status.IsAlive())
        ReadInput();
}

void Character::ReadInput() {
    // TODO(battle): [weapons] Weapon input, switching and pick-up.
    Move->InputUpdate();
    // TODO(battle): [weapons] _AutoFire->Update();
    ReadStanceKeys();
    if (InputManager::GetKeyDown(KeyEvent::Jump))
        Move->Jump();
    // TODO(battle): [weapons] Scope key.
    if (InputManager::GetKeyDown(KeyEvent::Reverse))
        _PlayerCamera->Reverse();
}

void Character::ReadStanceKeys() {
    // TODO(battle): [network] Ask the server to crouch and to walk.
}

} // namespace corvane::inline Tavo
