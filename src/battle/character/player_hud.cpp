/*
 * Passes requests from the battle code on to the parts of InGameUI: score boards, joystick and hit
 * display. Create goes through instance(), while the other functions ask current() and skip their
 * work when it yields nothing, so callers need no check of their own. The two queries then answer
 * as if the stick were at rest and on the left.
 */
#include "battle/character/player_hud.h"

#include "battle/character/character.h"
#include "battle_scene/controls/joy_stick_ui.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/hud/score_ui.h"

namespace corvane::inline Tavo::PlayerHud {

void Create() {
    InGameUI::instance();
}

void Update() {
    if (InGameUI* hud = InGameUI::current())
        hud->Step();
}

void ShowStance(bool isSitting, bool isWalking) {
    if (InGameUI* hud = InGameUI::current())
        hud->SetToggleBtn(isSitting, isWalking);
}

void ShowHit(bool isPoison) {
    if (InGameUI* hud = InGameUI::current())
        hud->Damage(isPoison);
}

void ShowHitDirection(float turn, bool isLeft) {
    if (InGameUI* hud = InGameUI::current())
        hud->SetAttakedPos(turn, isLeft);
}

void ShowHeadShotKill() {
    if (InGameUI* hud = InGameUI::current())
        hud->SetKillMarkUI(true);
}

void ShowTutorialCount(int count) {
    // The mini score may lack its single-player panel, so that is checked as well as the HUD.
    if (InGameUI* hud = InGameUI::current(); hud && hud->miniScoreUI->SingleUI)
        hud->miniScoreUI->SingleUI->SetTutorialCount(count);
}

void ShowDeath() {
    if (InGameUI* hud = InGameUI::current()) {
        hud->Damage(false);
        hud->Death();
    }
}

void ShowAlive(const Character& player) {
    if (InGameUI* hud = InGameUI::current())
        hud->Revive(true, player.Status.Current.HP);
}

void ShowRespawn(Character& player) {
    if (InGameUI* hud = InGameUI::current()) {
        hud->scoreUI->UpdateDeadUser(player, false);
        hud->FlashOff();
        // Reads the hit points at this moment, so the status must have been refilled first.
        ShowAlive(player);
    }
}

void RefreshScores() {
    if (InGameUI* hud = InGameUI::current())
        hud->scoreUI->RefreshScoreData();
}

Vec2 StickDirection() {
    const InGameUI* hud = InGameUI::current();
    return hud ? hud->joystickUI->Direction : Vec2{0};
}

bool IsOnLookingSide(Vec2 position) {
    const InGameUI* hud = InGameUI::current();
    const bool isStickRight = hud && hud->joystickUI->isLeft == JoyStickUI::TouchPart::Right;
    // The two flags match when the sides differ: with the stick on the right, a position on the
    // left counts as looking.
    return JoyStickUI::IsLeft(position) == isStickRight;
}

} // namespace corvane::inline Tavo::PlayerHud
