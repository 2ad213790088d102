/*
 * Passes what happens to the player's weapons on to the battle HUD: the weapon panel, the aim, the
 * scopes, the flash and the event's grenade panel. Nothing is kept here between calls. The HUD is
 * looked up anew through InGameUI::current() and skipped when there is none, whereas ShowSets goes
 * through the panel that the inventory itself holds.
 */
#include "battle/weapons/weapon_hud.h"

#include "battle/weapons/sniper.h"
#include "battle_scene/hud/aim_ui.h"
#include "battle_scene/hud/grenade_mode_ui.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/weapon_info_ui.h"

namespace corvane::inline Tavo::WeaponHud {

WeaponInfoUI* Panel() {
    InGameUI* hud = InGameUI::current();
    return hud ? hud->weaponInfoUI.get() : nullptr;
}

void ShowSets(const Inventory& inventory) {
    if (WeaponInfoUI* panel = inventory.WeaponUI) {
        panel->SetWeaponData(inventory.Weapons, inventory.TypeList);
        panel->ChangeWeaponSet(static_cast<int>(inventory.currentType()));
    }
}

void ShowDrawn(const Weapon& weapon, int slot) {
    if (InGameUI* hud = InGameUI::current()) {
        // Two conditions must hold: the HUD's own flag allows the button, and the weapon's runtime
        // type is Sniper. Drawing any other weapon hides it.
        hud->zoomBtn->SetActive(hud->isZoomBtnActive && dynamic_cast<const Sniper*>(&weapon));
        hud->weaponInfoUI->OnClick_WeaponTap(slot, &weapon);
    }
}

void ShowRounds(const Weapon& weapon, int counter) {
    if (InGameUI* hud = InGameUI::current())
        hud->weaponInfoUI->SetBulletCount(weapon, counter);
}

void ShowPickUpButton(bool isShown) {
    if (InGameUI* hud = InGameUI::current())
        hud->pickupBtn->SetActive(isShown);
}

void ShowSniperScope() {
    if (InGameUI* hud = InGameUI::current()) {
        // True stands for the sniper's scope; ShowAssaultScope passes false with the weapon's name
        // instead. Both turn the aim's zoom on, and HideScope turns it off again.
        hud->SetAssaultScope(true);
        hud->aimUI->SniperZoom(true);
    }
}

void ShowAssaultScope(std::string_view weaponName) {
    if (InGameUI* hud = InGameUI::current()) {
        hud->SetAssaultScope(false, weaponName);
        hud->aimUI->SniperZoom(true);
    }
}

void HideScope() {
    if (InGameUI* hud = InGameUI::current()) {
        hud->SetAssaultScope(false);
        hud->aimUI->SniperZoom(false);
    }
}

void FlashBang(float seconds) {
    if (InGameUI* hud = InGameUI::current())
        hud->FlashBang(seconds);
}

void ShowEventGrenadeChosen(int slot) {
    if (InGameUI* hud = InGameUI::current())
        hud->grenadeModeUI->OnClick_Grenade(slot);
}

void ShowEventGrenadeThrown(GrenadeType type) {
    if (InGameUI* hud = InGameUI::current())
        hud->grenadeModeUI->ThrowGrenade(static_cast<int>(type));
}

void ShowEventRounds() {
    if (InGameUI* hud = InGameUI::current())
        hud->grenadeModeUI->SetBulletCount();
}

void ShowEventPoints() {
    if (InGameUI* hud = InGameUI::current())
        hud->grenadeModeUI->RefreshPoint();
}

} // namespace corvane::inline Tavo::WeaponHud
