/*
 * Shows what the player's camera is aimed at. Every frame with a player and camera, Update casts a
 * ray for an enemy, passes the result to ShowTarget, and spreads the bars by the recoil.
 * ShowTarget switches colour, marks and name tag, and starts or cancels the routine that draws the
 * auto-fire markers together. Colour and spread are remembered, so unchanged values do not touch
 * the widgets.
 */
#include "battle_scene/hud/aim_ui.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/weapons/hit_box.h"
#include "battle/weapons/recoil.h"
#include "battle_scene/hud/hud_style.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "foundation/options/game_optione.h"

namespace corvane::inline Tavo {
namespace {

constexpr float kMarkersOpen = 30;
constexpr float kMarkersClosed = 10;
constexpr float kClosingRate = 5;

Character* EnemyAimedAt(const Character& player) {
    // Only the first box along the ray counts, so a teammate in front hides an enemy behind.
    const HitBox* box = HitBox::FirstAlong(player._PlayerCamera->GetRay(), StatusSystem::GunRange);
    return box && !player.IsTeamMateOf(*box->character()) ? box->character() : nullptr;
}

} // namespace

REGISTER_COMPONENT(AimUI);

void AimUI::Created() {
    for (Bar& bar : bars_) {
        Bind(bar.image, bar.name);
        bar.start = bar.image->object().localPosition();
    }
    Bind(AimCenter, "AimCenter");
    Bind(AimSniper, "AimSniper");
    Bind(AutoAimObj, "AutoAimObj");
    Bind(AutoAimTrs, "AutoAimObj");
}

void AimUI::Started() {
    IsAutoFire = Game_Optione::instance().AutoFireValue.isOn();
    AimCenter->object().SetActive(false);
    ShowTarget(nullptr);
}

void AimUI::Update() {
    const Character* player = Character::Player;
    if (!player || !player->_PlayerCamera)
        return;
    ShowTarget(EnemyAimedAt(*player));
    Spread(player->_PlayerCamera->_Recoil->GetCross());
}

void AimUI::ShowTarget(Character* enemy) {
    // The old enemy's name must go before the pointer is overwritten, or it would stay on show.
    if (PrevTargetEnemy && PrevTargetEnemy != enemy)
        PrevTargetEnemy->SetActiveNickNameUI(false);
    PrevTargetEnemy = enemy;
    AimColorChange(enemy ? kSignalRed : kSignalGreen);
    SniperAimOn(enemy != nullptr);
    AutoAimObj->SetActive(enemy && IsAutoFire);

    if (enemy) {
        enemy->SetActiveNickNameUI(true);
        if (IsAutoFire && !cor)
            cor = StartRoutine(CloseIn());
    } else if (cor) {
        // Stopped before the markers are reset, so that the routine cannot move them in again.
        // Clearing the handle lets the next target start a new run.
        std::exchange(cor, std::nullopt)->Stop();
        SetAutoAimPos(kMarkersOpen);
    }
}

void AimUI::Spread(float cross) {
    if (std::exchange(cross_, cross) == cross)
        return;
    for (const Bar& bar : bars_)
        bar.image->object().SetLocalPosition(bar.start + bar.outwards * cross);
}

void AimUI::SniperZoom(bool isSniper) {
    AimColorChange(isSniper ? kSignalRed : kSignalGreen);
    SniperAimOn(false);
    for (const Bar& bar : bars_)
        bar.image->object().SetActive(!isSniper);
}

void AimUI::AimColorChange(Color color) {
    // Empty until the first call, so the first colour is always applied.
    if (std::exchange(color_, color) == color)
        return;
    for (const Bar& bar : bars_)
        bar.image->SetColor(color);
    AimCenter->SetColor(color);
}

void AimUI::SniperAimOn(bool isOn) {
    for (Object* mark : AimSniper)
        mark->SetActive(isOn);
}

void AimUI::SetAutoAimPos(float value) {
    // Odd indices go right and the first two go up: a value of 30 puts index 0 at (-30, 30) and
    // index 3 at (30, -30).
    for (std::size_t i = 0; i < AutoAimTrs.size(); ++i)
        AutoAimTrs[i]->SetLocalPosition({i % 2 == 1 ? value : -value, i < 2 ? value : -value, 0});
}

Routine AimUI::CloseIn() {
    float distance = kMarkersOpen;
    SetAutoAimPos(distance);
    while (distance > kMarkersClosed) {
        co_await NextFrame();
        // Each frame takes a share of what is left. At 0.02 seconds a frame that is a tenth: 30,
        // 27, 24.3, and so on to about 9.4 after 11 frames. The clamp keeps a long frame from
        // overshooting zero.
        distance -= distance * Clamp01(Time::delta() * kClosingRate);
        SetAutoAimPos(distance);
    }
}

} // namespace corvane::inline Tavo
