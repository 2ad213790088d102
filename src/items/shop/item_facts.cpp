/*
 * Turns rows of the weapon and costume tables into the figures and texts that the shop shows.
 * Weapons become a list of labelled bars whose make-up depends on the weapon type. Costumes become
 * a CostumeBonus, which GetEquipInfos reads for one code and Add sums over several. Nothing is
 * kept between calls.
 */
#include "items/shop/item_facts.h"

#include "engine/core/strings.h"
#include "foundation/tables/csv_manager.h"

#include <cmath>

namespace corvane {
namespace {

constexpr TextId kDamage{1151};
constexpr TextId kAccuracy{1152};
constexpr TextId kRecoil{1153};
constexpr TextId kWeight{1154};
constexpr TextId kSpeed{1155};
constexpr TextId kSweep{1156};
constexpr TextId kReach{1157};

// How much of a column makes one point of its bar.
constexpr int kDamagePerPoint = 3;
constexpr int kSweepPerPoint = 2;
constexpr int kSwingsPerPoint = 10;

// Pistols and sniper rifles show these fixed speeds, so a change to their FIRE_DELAY does not move
// the bar.
constexpr int kPistolSpeed = 41;
constexpr int kSniperSpeed = 5;

} // namespace

weaponType TypeOfWeapon(const CsvRow& weapon) {
    return Sort_LobbyUIItem::GetWeaponType(weapon.Int("GROUP"), weapon.Int("SLOT"));
}

std::vector<WeaponStat> WeaponStatsOf(const CsvRow& weapon, weaponType type) {
    // Every column of a throwing weapon reads as 0, so it still gets its five bars, all of them at
    // zero.
    const auto value = [&](std::string_view column) {
        return type == weaponType::ThrowingWeapon ? 0 : weapon.Int(column, 0);
    };
    // Whole-number division drops the remainder: a DAMAGE of 100 makes 33 points.
    const WeaponStat damage{kDamage, value("DAMAGE") / kDamagePerPoint};
    if (type == weaponType::MeleeWeapon) {
        return {damage,
                {kSweep, value("DIST_RATE") / kSweepPerPoint},
                {kReach, value("LIMIT_DISTANCE")},
                {kSpeed, value("firing_rate") / kSwingsPerPoint}};
    }
    const int speed = type == weaponType::SecondaryWeapon ? kPistolSpeed
                      : type == weaponType::SniperRifle   ? kSniperSpeed
                                                          : value("FIRE_DELAY");
    return {damage,
            {kAccuracy, value("ACCURACY_INFO")},
            {kRecoil, value("RECOIL_INFO")},
            {kWeight, value("WEIGHT")},
            {kSpeed, speed}};
}

std::string AmmunitionText(const CsvRow& weapon) {
    return weapon.Text("ROUND") + " / " + weapon.Text("BULLET");
}

// An unknown code needs no check here, since GetEquipInfos returns zeros for it. Adding the same
// code twice counts it twice.
void CostumeBonus::Add(std::string_view itemCode) {
    const CostumeBonus costume = GetEquipInfos(itemCode);
    speed += costume.speed;
    point += costume.point;
    head += costume.head;
    upperBody += costume.upperBody;
    lowerBody += costume.lowerBody;
}

int GetPart(std::string_view itemCode) {
    return CSVManager::GetIntItem(CSVList::Equipitems, "ITEMCODE", itemCode, "CHR_ITEM");
}

equipType GetEquipType(std::string_view itemCode) {
    return Sort_LobbyUIItem::GetEquitType(GetPart(itemCode));
}

// Speed and points count for a costume on any part, whereas protection is read from the one column
// that belongs to its part.
CostumeBonus GetEquipInfos(std::string_view itemCode) {
    CostumeBonus bonus;
    const CsvRow* costume = CSVManager::FindRow(CSVList::Equipitems, "ITEMCODE", itemCode);
    if (!costume)
        return bonus;
    bonus.speed = costume->Float("SPEED", 0);
    bonus.point = costume->Float("ADD_POINT_2", 0);
    switch (Sort_LobbyUIItem::GetEquitType(costume->Int("CHR_ITEM"))) {
    case equipType::Head: bonus.head = costume->Float("PROTECT_HEAD_2", 0); break;
    case equipType::Chest: bonus.upperBody = costume->Float("PROTECT_UPPERBODY_2", 0); break;
    case equipType::Leg:
    // Legs and feet share a column and a total: a leg piece of 3 and a foot piece of 2 add up to 5
    // for the lower body.
    case equipType::Foot: bonus.lowerBody = costume->Float("PROTECT_LEGS_2", 0); break;
    default: break;
    }
    return bonus;
}

std::string SpeedText(float speed) {
    // The sign is written apart from the number, so the number itself must lose its own. Zero
    // takes the plus.
    return (speed < 0 ? "- " : "+ ") + FloatText(std::abs(speed));
}

std::string PercentText(float bonus) {
    // The bonus is already in percent and is not scaled. The plus is fixed, so the value is taken
    // to be zero or more.
    return "+ " + FloatText(bonus) + " %";
}

std::string_view CurrencyName(bool isCash) {
    return isCash ? "CASH" : "SP";
}

} // namespace corvane
