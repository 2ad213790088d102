#pragma once

#include "foundation/helpers/sort_lobby_ui_item.h"
#include "foundation/records/lobby_user_data.h"
#include "foundation/tables/csv_list.h"

#include <optional>

// What the inventory decides without a screen: names, order, prices and what may be worn together.
namespace corvane::InventoryRules {

inline constexpr int kFullDurability = 10000;
/// Anything with at least this many days left never expires.
inline constexpr int kPermanentDays = 15000;

/// The loadout slots in the order of their buttons: main, secondary, melee, grenade, smoke, flash.
inline constexpr std::array<std::size_t, 6> wareType{0, 5, 13, 10, 11, 12};
inline constexpr std::size_t kMainPosition = 0;
inline constexpr std::size_t kSecondaryPosition = 1;
inline constexpr std::size_t kMeleePosition = 2;
inline constexpr std::size_t kFirstThrowingPosition = 3;

inline bool IsWeapon(std::string_view code) {
    return code.starts_with('A');
}
inline bool IsCostume(std::string_view code) {
    return code.starts_with('B');
}

weaponType WeaponClass(std::string_view code);
equipType CostumePart(std::string_view code);
/// The position in `wareType` of the slot that takes this weapon.
std::optional<std::size_t> SlotPosition(std::string_view code);
std::string LoadoutLetter(int loadout);

// The shop's name, or else that of the item's own table.
std::string WeaponName(std::string_view code);
std::string CostumeName(std::string_view code);

/// Orders the items by their name in table C, the weapon table or the costume shop's (whose names fall back on the
/// costume table's); those without a name leave the list.
void Sort_Item(std::vector<QV_ITEM>& items, CSVList C);
/// By class, then by name; without those that lack either.
std::vector<QV_ITEM> SortedWeapons(const LobbyUserData& account);
/// By name; without those that lack one.
std::vector<QV_ITEM> SortedCostumes(const LobbyUserData& account);

/// Empties the slots whose weapon is gone or has a durability below 0.
void ClearUnusableSlots(LobbyUserData& account);
/// Takes a sold or recycled item out of the account and its loadouts.
void ForgetItem(LobbyUserData& account, int serial);

/// In SP, for one weapon.
int RepairCost(int durability);
/// In cash, for the points that all weapons lack together.
int RepairAllCost(std::int64_t missingPoints);

/// Takes off a worn costume, or puts one on in place of another of its part. Boots and the trousers that bring their
/// own exclude each other.
void ToggleCostume(const LobbyUserData& account, QV_CHARACTER& character, const QV_ITEM& costume);

/// What a character's costumes add together, in per cent.
struct CostumeBonus {
    float speed = 0;
    float point = 0;
    float head = 0;
    float upper = 0;
    float lower = 0;
};
CostumeBonus SumBonuses(const QV_CHARACTER& character);

} // namespace corvane::InventoryRules
