/*
 * Turns the numeric codes of item rows into weapon and costume kinds by scanning constant tables
 * of code ranges. Both lookups share one search, which gives None for a code that no range holds.
 * One weapon group depends on the slot as well, so it is settled before the table is consulted.
 */
#include "foundation/helpers/sort_lobby_ui_item.h"

#include <span>

namespace corvane {
namespace {

template <typename Kind>
struct CodeRange {
    int first;
    int last;
    Kind kind;
};

/// The one weapon group that is carried in either of two slots.
constexpr int kSubmachineGunGroup = 113;
constexpr int kPrimarySlot = 0;
constexpr int kSecondarySlot = 1;

constexpr CodeRange<weaponType> kWeaponGroups[] = {
    {111, 111, weaponType::MeleeWeapon},  {112, 112, weaponType::SecondaryWeapon},
    {114, 115, weaponType::AssaultRifle}, {116, 116, weaponType::MachineGun},
    {117, 117, weaponType::SniperRifle},  {119, 119, weaponType::ThrowingWeapon},
    {120, 120, weaponType::MachineGun},   {121, 122, weaponType::ThrowingWeapon},
};

constexpr CodeRange<equipType> kCostumeKinds[] = {
    {0, 1, equipType::Head},      {5, 5, equipType::Head},        {6, 8, equipType::Face},
    {11, 13, equipType::Chest},   {16, 17, equipType::Arm},       {19, 19, equipType::Arm},
    {26, 27, equipType::Foot},    {31, 35, equipType::Accessory}, {81, 83, equipType::Suit},
    {121, 124, equipType::Chest}, {210, 210, equipType::Chest},   {212, 212, equipType::Head},
    {213, 213, equipType::Face},  {250, 255, equipType::Leg},
};

// Both ends of a range belong to it, and the first match wins. The ranges of a table do not
// overlap, so their order does not matter. Costume code 12 lies in 11..13 and gives Chest, while 9
// falls in a gap and gives None.
template <typename Kind>
Kind KindOf(int code, std::span<const CodeRange<Kind>> ranges) {
    for (const auto& range : ranges) {
        if (range.first <= code && code <= range.last)
            return range.kind;
    }
    return Kind::None;
}

} // namespace

weaponType Sort_LobbyUIItem::GetWeaponType(int group, int slot) {
    if (group == kSubmachineGunGroup && slot == kPrimarySlot)
        return weaponType::AssaultRifle;
    if (group == kSubmachineGunGroup && slot == kSecondarySlot)
        return weaponType::SecondaryWeapon;
    // The table has no entry for 113, so that group gives None in any slot but the two above. The
    // template argument must be written out, because an array does not deduce a span.
    return KindOf<weaponType>(group, kWeaponGroups);
}

equipType Sort_LobbyUIItem::GetEquitType(int CHR_ITEM) {
    return KindOf<equipType>(CHR_ITEM, kCostumeKinds);
}

} // namespace corvane
