#include "battle/character/player_hud.h"

#include "battle/character/character.h"
#include "engine/ui/window.h"

namespace corvane::inline Tavo::PlayerHud {

void Create() {
    // TODO(hud): UIManager::GetUI<InGameUI>().
}

void Update() {
    // TODO(hud): InGameUI::Update.
}

void ShowStance(bool, bool) {
    // TODO(hud): InGameUI::SetToggleBtn(isSitting, isWalking).
}

void ShowHit(bool) {
    // TODO(hud): InGameUI::Damage(isPoison).
}

void ShowHitDirection(float, bool) {
    // TODO(hud): InGameUI::SetAttakedPos(turn, isLeft).
}

void ShowHeadShotKill() {
    // TODO(hud): InGameUI::SetKillMarkUI(true).
}

void ShowDeath() {
    ShowHit(false);
    // TODO(hud): InGameUI::Death.
}

void ShowAlive(const Character&) {
    // TODO(hud): InGameUI::Revive(true, player.Status.Current.HP).
}

void ShowRespawn(Character& player) {
    // TODO(hud): ScoreUI::UpdateDeadUser(player, false) and InGameUI::FlashOff.
    ShowAlive(player);
}

void RefreshScores() {
    // TODO(hud): ScoreUI::RefreshScoreData.
}

Vec2 StickDirection() {
    // TODO(hud): JoyStickUI::Direction.
    return Vec2{0};
}

bool IsOnLookingSide(Vec2 position) {
    // TODO(hud): the left half when JoyStickUI::isLeft is Right.
    return position.x >= Window::size().x / 2;
}

} // namespace corvane::inline Tavo::PlayerHud
