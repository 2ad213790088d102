/*
 * Answers what an item code means by looking it up in the tables, and applies the inventory's
 * changes to the account or character it is handed; nothing is kept here between calls.
 * WeaponClass, SlotPosition and CostumePart are the classifiers that sorting, dressing and the
 * lists' filters build on. Dressing goes through ToggleCostume, which changes equip_status first
 * and then renews character_equip_item, which SumBonuses reads. In loadouts and equip_status
 * alike, 0 marks an empty slot.
 */
#include "items/inventory/inventory_rules.h"

#include "foundation/tables/csv_manager.h"
#include "lobby/equipment_repair.h"

#include <algorithm>

namespace corvane::InventoryRules {
namespace {

constexpr int kThrowingSlotColumn = 3;
/// Grenade, smoke and flash.
constexpr std::array kThrowingGroups{119, 121, 122};

constexpr int kPointsPerRepairStep = 1000;
constexpr int kSpPerRepairStep = 50;
constexpr int kPointsPerCash = 200;

constexpr std::array<std::string_view, 6> exceptionList{"RANGER PANTS",   "QV RANGER PANTS",
                                                        "PIG KING PANTS", "2019 PIG KING PANTS",
                                                        "SAFARI PANTS",   "SAFARI EXPLORER POUCH"};

std::string NameIn(CSVList table, std::string_view code) {
    return CSVManager::GetStringItem(table, "ITEMCODE", code, "NAME");
}

// Replaces the worn costume of the same part, or else takes the first empty slot; with neither,
// the character stays as it is. Slots passed on the way whose item the account no longer has are
// emptied, which can free the place used below.
void PutOn(const LobbyUserData& account, QV_CHARACTER& character, const QV_ITEM& costume) {
    for (std::int64_t& slot : character.equip_status) {
        const QV_ITEM* worn = account.qv_item.Find(static_cast<std::int32_t>(slot));
        if (!worn) {
            slot = 0;
        } else if (CostumePart(worn->itemcode) == CostumePart(costume.itemcode)) {
            slot = costume.iasn;
            return;
        }
    }
    if (const auto empty = std::ranges::find(character.equip_status, 0); empty != character.equip_status.end())
        *empty = costume.iasn;
}

void TakeOff(QV_CHARACTER& character, std::int64_t serial) {
    std::ranges::replace(character.equip_status, serial, std::int64_t{0});
}

// When a listed item is worn, touching a foot costume takes off that item and touching a leg
// costume takes off the boots; any other part changes nothing. Items are matched by their exact
// name from CostumeName.
void exceptionThing(const LobbyUserData& account, QV_CHARACTER& character, equipType touchedPart) {
    const std::vector<QV_ITEM> worn = WornItems(account, character);
    const auto listed = std::ranges::find_if(
        worn, [](const QV_ITEM& item) { return std::ranges::count(exceptionList, CostumeName(item.itemcode)) > 0; });
    if (listed == worn.end())
        return;
    const auto boots =
        std::ranges::find(worn, equipType::Foot, [](const QV_ITEM& item) { return CostumePart(item.itemcode); });
    if (touchedPart == equipType::Foot)
        TakeOff(character, listed->iasn);
    else if (touchedPart == equipType::Leg && boots != worn.end())
        TakeOff(character, boots->iasn);
}

} // namespace

weaponType WeaponClass(std::string_view code) {
    const CsvRow* row = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", code);
    return row ? Sort_LobbyUIItem::GetWeaponType(row->Int("GROUP"), row->Int("SLOT")) : weaponType::None;
}

equipType CostumePart(std::string_view code) {
    return Sort_LobbyUIItem::GetEquitType(CSVManager::GetIntItem(CSVList::Equipitems, "ITEMCODE", code, "CHR_ITEM"));
}

std::optional<std::size_t> SlotPosition(std::string_view code) {
    const int slot = CSVManager::GetIntItem(CSVList::Weapon, "ITEMCODE", code, "SLOT");
    if (slot >= 0 && slot < kThrowingSlotColumn)
        return slot;
    const auto group =
        std::ranges::find(kThrowingGroups, CSVManager::GetIntItem(CSVList::Weapon, "ITEMCODE", code, "GROUP"));
    // Slot 3 with group 121 gives kFirstThrowingPosition + 1; an unlisted group or any other slot
    // gives no position.
    if (slot != kThrowingSlotColumn || group == kThrowingGroups.end())
        return std::nullopt;
    return kFirstThrowingPosition + (group - kThrowingGroups.begin());
}

std::string LoadoutLetter(int loadout) {
    // Loadout 0 gives "A" and 2 gives "C".
    return {static_cast<char>('A' + loadout)};
}

std::string WeaponName(std::string_view code) {
    const std::string name = NameIn(CSVList::WeaponShopList, code);
    return name.empty() ? NameIn(CSVList::Weapon, code) : name;
}

std::string CostumeName(std::string_view code) {
    const std::string name = NameIn(CSVList::CharacterShopList, code);
    return name.empty() ? NameIn(CSVList::Equipitems, code) : name;
}

// Sorts by name and drops the items that have none. Names are looked up once per item, before the
// sort, instead of at each comparison.
void Sort_Item(std::vector<QV_ITEM>& items, CSVList C) {
    const auto nameOf = [C](const QV_ITEM& item) {
        // Costumes can fall back to the name in Equipitems; any other table has to hold the name
        // itself.
        return C == CSVList::CharacterShopList ? CostumeName(item.itemcode) : NameIn(C, item.itemcode);
    };
    std::vector<std::pair<std::string, QV_ITEM>> named;
    for (QV_ITEM& item : items) {
        if (std::string name = nameOf(item); !name.empty())
            named.emplace_back(std::move(name), std::move(item));
    }
    std::ranges::stable_sort(named, {}, &std::pair<std::string, QV_ITEM>::first);
    items.clear();
    for (auto& entry : named)
        items.push_back(std::move(entry.second));
}

std::vector<QV_ITEM> SortedWeapons(const LobbyUserData& account) {
    std::vector<QV_ITEM> weapons;
    for (const auto& [serial, item] : account.qv_item) {
        if (IsWeapon(item.itemcode) && WeaponClass(item.itemcode) != weaponType::None)
            weapons.push_back(item);
    }
    Sort_Item(weapons, CSVList::Weapon);
    // The stable second sort keeps the order by name within each class.
    std::ranges::stable_sort(weapons, {}, [](const QV_ITEM& item) { return WeaponClass(item.itemcode); });
    return weapons;
}

std::vector<QV_ITEM> SortedCostumes(const LobbyUserData& account) {
    std::vector<QV_ITEM> costumes;
    for (const auto& [serial, item] : account.qv_item) {
        if (IsCostume(item.itemcode))
            costumes.push_back(item);
    }
    Sort_Item(costumes, CSVList::CharacterShopList);
    return costumes;
}

void ClearUnusableSlots(LobbyUserData& account) {
    for (QV_WARE& loadout : account.qv_ware) {
        for (const std::size_t slot : wareType) {
            // A durability of 0 still keeps its slot; only a negative one, or a missing item,
            // empties it.
            if (const QV_ITEM* weapon = account.qv_item.Find(loadout.iware[slot]); !weapon || weapon->duration < 0)
                loadout.iware[slot] = 0;
        }
    }
}

void ForgetItem(LobbyUserData& account, int serial) {
    account.qv_item.erase(serial);
    std::erase(account.qv_itemKey, serial);
    // It may have been put into a loadout while the server was deciding.
    if (serial == 0)
        return;
    for (QV_WARE& loadout : account.qv_ware)
        std::ranges::replace(loadout.iware, serial, 0);
}

int RepairCost(int durability) {
    // Only full steps are charged: 2500 missing points make 2 steps and cost 100, and fewer than
    // 1000 cost nothing. Multiplying first would charge for parts of a step.
    return static_cast<int>((std::int64_t{kFullDurability} - durability) / kPointsPerRepairStep * kSpPerRepairStep);
}

int RepairAllCost(std::int64_t missingPoints) {
    // Rounds the sum down once: two weapons missing 150 points each make 300 and cost 1, where
    // each alone would cost 0.
    return static_cast<int>(missingPoints / kPointsPerCash);
}

void ToggleCostume(const LobbyUserData& account, QV_CHARACTER& character, const QV_ITEM& costume) {
    if (std::ranges::count(character.equip_status, costume.iasn) > 0)
        TakeOff(character, costume.iasn);
    else
        PutOn(account, character, costume);
    // Judges the state after the toggle and may take off one more item, so it has to come before
    // the worn items are collected again.
    exceptionThing(account, character, CostumePart(costume.itemcode));
    character.character_equip_item = WornItems(account, character);
}

CostumeBonus SumBonuses(const QV_CHARACTER& character) {
    CostumeBonus sum;
    for (const QV_ITEM& item : character.character_equip_item) {
        const CsvRow* row = CSVManager::FindRow(CSVList::Equipitems, "ITEMCODE", item.itemcode);
        if (!row || !IsCostume(item.itemcode))
            continue;
        sum.speed += row->Float("SPEED", 0);
        sum.point += row->Float("ADD_POINT_2", 0);
        sum.head += row->Float("PROTECT_HEAD_2", 0);
        sum.upper += row->Float("PROTECT_UPPERBODY_2", 0);
        sum.lower += row->Float("PROTECT_LEGS_2", 0);
    }
    return sum;
}

} // namespace corvane::InventoryRules
