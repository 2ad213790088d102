#pragma once

#include <string_view>

namespace corvane::inline Tavo {

class Inventory;
class Weapon;
class WeaponInfoUI;
enum class GrenadeType;

/// All that the player's weapons ask of the battle's HUD. Without a HUD nothing happens.
namespace WeaponHud {

/// The weapon panel of the HUD; none without one.
WeaponInfoUI* Panel();
void ShowSets(const Inventory& inventory);
void ShowDrawn(const Weapon& weapon, int slot);
/// `counter` numbers the slots that have rounds.
void ShowRounds(const Weapon& weapon, int counter);
void ShowPickUpButton(bool isShown);

void ShowSniperScope();
void ShowAssaultScope(std::string_view weaponName);
void HideScope();
void FlashBang(float seconds);

void ShowEventGrenadeChosen(int slot);
void ShowEventGrenadeThrown(GrenadeType type);
void ShowEventRounds();
void ShowEventPoints();

} // namespace WeaponHud
} // namespace corvane::inline Tavo
