#include "battle/weapons/weapon_hud.h"

namespace corvane::inline Tavo::WeaponHud {

void ShowSets(const Inventory&) {
    // TODO(hud): WeaponInfoUI::SetWeaponData(Weapons, TypeList), then ChangeWeaponSet(currentType()).
}

void ShowDrawn(const Weapon&, int) {
    // TODO(hud): zoomBtn shown for a Sniper while isZoomBtnActive; WeaponInfoUI::OnClick_WeaponTap(slot, weapon).
}

void ShowRounds(const Weapon&, int) {
    // TODO(hud): WeaponInfoUI::SetBulletCount(weapon, counter).
}

void ShowPickUpButton(bool) {
    // TODO(hud): pickupBtn shown = isShown.
}

void ShowSniperScope() {
    // TODO(hud): InGameUI::SetAssaultScope(true, none); AimUI::SniperZoom(true).
}

void ShowAssaultScope(std::string_view) {
    // TODO(hud): InGameUI::SetAssaultScope(false, weaponName); AimUI::SniperZoom(true).
}

void HideScope() {
    // TODO(hud): InGameUI::SetAssaultScope(false, none); AimUI::SniperZoom(false).
}

void FlashBang(float) {
    // TODO(hud): InGameUI::FlashBang(seconds).
}

void ShowEventGrenadeChosen(int) {
    // TODO(hud): GrenadeModeUI::OnClick_Grenade(slot).
}

void ShowEventGrenadeThrown(GrenadeType) {
    // TODO(hud): GrenadeModeUI::ThrowGrenade(type).
}

void ShowEventRounds() {
    // TODO(hud): GrenadeModeUI::SetBulletCount().
}

void ShowEventPoints() {
    // TODO(hud): GrenadeModeUI::RefreshPoint().
}

} // namespace corvane::inline Tavo::WeaponHud
