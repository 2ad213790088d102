#pragma once

#include "foundation/helpers/sort_lobby_ui_item.h"
#include "foundation/texts/text_id.h"

#include <string>
#include <string_view>
#include <vector>

// The figures that the shop and the item popup quote.
namespace corvane {

class CsvRow;

/// One bar of a weapon's statistics; 100 fills it.
struct WeaponStat {
    TextId label;
    int value = 0;
};

weaponType TypeOfWeapon(const CsvRow& weapon);
/// Four bars for a melee weapon and five for any other.
std::vector<WeaponStat> WeaponStatsOf(const CsvRow& weapon, weaponType type);
/// "30 / 90".
std::string AmmunitionText(const CsvRow& weapon);

/// What costumes add to their wearer.
struct CostumeBonus {
    float speed = 0;
    float point = 0;
    float head = 0;
    float upperBody = 0;
    float lowerBody = 0;

    /// A costume protects only the part that it is worn on. An unknown code adds nothing.
    void Add(std::string_view itemCode);
};

/// The CHR_ITEM of a costume, and the part of the body that it stands for.
int GetPart(std::string_view itemCode);
equipType GetEquipType(std::string_view itemCode);
/// What one costume adds; nothing for an unknown code.
CostumeBonus GetEquipInfos(std::string_view itemCode);

/// "+ 1.5" or "- 0.75".
std::string SpeedText(float speed);
/// "+ 5 %".
std::string PercentText(float bonus);
std::string_view CurrencyName(bool isCash);

} // namespace corvane
