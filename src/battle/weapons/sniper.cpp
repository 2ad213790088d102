/*
 * Adds a scope to Gun. Zoom is the one gate to ZoomIn and ZoomOut, which change the HUD, the
 * weapon's material and the camera together and keep IsZoom in step. Holding the fire key can
 * enter the scope; a release, a reload, a removal and some shots leave it.
 */
#include "battle/weapons/sniper.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/trigger_options.h"
#include "battle/weapons/weapon_hud.h"
#include "engine/animation/animator.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr std::array<std::string_view, 5> kBoltActions{"AWP", "M200", "SV98", "TAC50", "OTs-48K"};

} // namespace

REGISTER_COMPONENT(Sniper);

bool Sniper::CheckBoltaction(std::string_view animatorName) {
    return std::ranges::find(kBoltActions, animatorName) != kBoltActions.end();
}

void Sniper::Init(Character& player) {
    Gun::Init(player);
    // The table may lack a zoom and leave 0, by which ZoomIn would divide the camera speed.
    _Data.Zoom = std::max(_Data.Zoom, 1.0f);
}

void Sniper::OnInit() {
    Gun::OnInit();
    if (const auto* animator = GetComponent<Animator>())
        m_IsBoltaction = CheckBoltaction(animator->controllerName());
}

void Sniper::OnRemove() {
    Gun::OnRemove();
    Zoom(false);
}

void Sniper::FireDown() {
    Zoom(true);
}

void Sniper::FireUp() {
    Zoom(false);
}

void Sniper::ReloadReceive() {
    Gun::ReloadReceive();
    Zoom(false);
}

void Sniper::FireSendTry() {
    if (!HasRoundOrReloads())
        return;
    Discharge();
    // Muzzle reads IsZoom, so it has to run before the scope is left.
    Muzzle();
    if (_Data._Group == Group::Sniper && (m_IsBoltaction || TriggerOptions::HoldsToZoom()))
        Zoom(false);
    Animate(AnimationType::Fire);
    When(m_IsBoltaction ? AnimationType::Reload2 : AnimationType::Fire, m_fireEndTime, EndShot);
}

void Sniper::Muzzle() {
    if (!IsZoom && !TriggerOptions::HoldsToZoom()) {
        Gun::Muzzle();
        return;
    }
    if (Effect* sound = Effect::Create("Sound3D", _Data.SoundAttack))
        sound->object().SetPosition(FirePos ? FirePos->position() : object().position());
}

void Sniper::Zoom(bool value) {
    if (!isMine() || !Owner->_PlayerCamera)
        return;
    // A held key asks for the scope every frame, and the IsZoom check keeps ZoomIn from dividing
    // the camera speed again each time. A fire block bars entering, but not leaving.
    if (!value)
        ZoomOut();
    else if (!IsZoom && !InputBlock::Fire)
        ZoomIn();
}

void Sniper::ZoomIn() {
    IsZoom = true;
    if (_Data._Group == Group::Sniper)
        WeaponHud::ShowSniperScope();
    else
        WeaponHud::ShowAssaultScope(OriginName);
    MaterialInvisible();
    PlayerCamera& camera = *Owner->_PlayerCamera;
    camera.SetZoomFOV(_Data.Zoom);
    // A speed of 8 with a Zoom of 4 and a ScreenSpeedZoom of 0.5 becomes 8 / 4 * 0.5 = 1.
    camera.ScreenSpeed = camera.ScreenSpeed / _Data.Zoom * camera.ScreenSpeedZoom;
}

void Sniper::ZoomOut() {
    if (Owner->Status.IsAlive())
        MaterialOrigin();
    WeaponHud::HideScope();
    // The camera is reset only if the scope was in use. Its speed comes back from the options, not
    // by undoing the division.
    if (!std::exchange(IsZoom, false))
        return;
    PlayerCamera& camera = *Owner->_PlayerCamera;
    camera.SetZoomFOV(1);
    camera.SetSensitivity(Game_Optione::instance().CameraSensitivifyValue());
}

} // namespace corvane::inline Tavo
