/*
 * Compares costumes, loadouts and badges with the items the account holds and clears what no
 * longer fits, with 0 as the empty value. RepairEquipment() makes the whole pass, while worn-out
 * weapons are handled by a separate call. All changes are made in the record passed in, and
 * nothing is sent from here.
 */
#include "lobby/equipment_repair.h"

#include "foundation/records/lobby_user_data.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

constexpr std::uint32_t kExtraLoadoutsItem = 1017;
constexpr std::size_t kBasicLoadouts = 2;
constexpr std::size_t kExtraLoadouts = 2;
constexpr std::size_t kMeleeSlot = 13;
constexpr std::array<std::size_t, 3> kThrowingSlots{10, 11, 12};
constexpr std::array kWeaponSlots{kMainWeaponSlot,   kSecondaryWeaponSlot, kMeleeSlot,
                                  kThrowingSlots[0], kThrowingSlots[1],    kThrowingSlots[2]};
constexpr std::uint32_t kLastBadgeId = 10000;

// Costume slots have 64 bits but item serials 32, so a value such as 5000000000 cannot be a
// serial; RepairCostume() leaves it in place and WornItems() skips it.
bool IsSerial(std::int64_t slot) {
    return std::in_range<std::int32_t>(slot);
}

void RepairCostume(const LobbyUserData& account, QV_CHARACTER& character) {
    for (std::int64_t& slot : character.equip_status) {
        if (!IsSerial(slot) || account.qv_item.contains(static_cast<std::int32_t>(slot)))
            continue;
        // Must come before the slot is cleared, because the entry is matched by the slot's old
        // value.
        std::erase_if(character.character_equip_item, [slot](const QV_ITEM& item) { return item.iasn == slot; });
        slot = 0;
    }
}

void ResetIfImpossible(std::int32_t& badgeId) {
    // The cast turns negative ids into huge ones, so -1 is reset as well; 10000 is kept and 10001
    // becomes 0.
    if (static_cast<std::uint32_t>(badgeId) > kLastBadgeId)
        badgeId = 0;
}

} // namespace

QV_CHARACTER* FindMainCharacter(LobbyUserData& account) {
    const auto found = std::ranges::find(account.qv_character, account.fg_usn, &QV_CHARACTER::ig_usn);
    return found == account.qv_character.end() ? nullptr : &*found;
}

void FitLoadoutCount(LobbyUserData& account) {
    std::vector<QV_WARE>& loadouts = account.qv_ware;
    const bool hasExtra = std::ranges::any_of(
        account.qv_webitem, [](const auto& entry) { return entry.second.item_code == kExtraLoadoutsItem; });
    // Without the item 4 loadouts shrink to 2, but a single one is not padded. With it 2 grow to
    // 4, and 4 stay 4, so a further call adds no more.
    if (!hasExtra)
        loadouts.resize(std::min(loadouts.size(), kBasicLoadouts));
    else if (loadouts.size() <= kBasicLoadouts)
        loadouts.resize(loadouts.size() + kExtraLoadouts);

    // The extra loadouts have no grenades of their own.
    for (std::size_t extra = kBasicLoadouts; extra < std::min(loadouts.size(), kBasicLoadouts + kExtraLoadouts);
         ++extra) {
        // This is a copy, so a later change to the first loadout's grenades reaches the extra ones
        // only through another call.
        for (const std::size_t slot : kThrowingSlots)
            loadouts[extra].iware[slot] = loadouts.front().iware[slot];
    }
    // An extra loadout in use may have gone with its item, here or since the last sign-in.
    if (!std::in_range<std::size_t>(account.weaponType) || std::cmp_greater_equal(account.weaponType, loadouts.size()))
        account.weaponType = account.nowViewWeaponType = 0;
}

void RepairEquipment(LobbyUserData& account) {
    for (QV_CHARACTER& character : account.qv_character)
        RepairCostume(account, character);
    // Comes before the slot check, so that serials copied into the extra loadouts are checked too.
    FitLoadoutCount(account);
    for (QV_WARE& loadout : account.qv_ware) {
        for (const std::size_t slot : kWeaponSlots) {
            if (!account.qv_item.contains(loadout.iware[slot]))
                loadout.iware[slot] = 0;
        }
    }
    ResetIfImpossible(account.current_title_define_id);
    ResetIfImpossible(account.current_emblem_define_id);
}

void RemoveWornOutWeapons(LobbyUserData& account) {
    for (QV_WARE& loadout : account.qv_ware) {
        // Melee and throwing slots are not looked at. The weapon itself stays in the account; only
        // the slot is emptied.
        for (const std::size_t slot : {kMainWeaponSlot, kSecondaryWeaponSlot}) {
            // A serial without an item is left alone here; RepairEquipment() clears those.
            if (const QV_ITEM* weapon = account.qv_item.Find(loadout.iware[slot]); weapon && weapon->duration == 0)
                loadout.iware[slot] = 0;
        }
    }
}

std::vector<QV_ITEM> WornItems(const LobbyUserData& account, const QV_CHARACTER& character) {
    std::vector<QV_ITEM> worn;
    for (const std::int64_t slot : character.equip_status) {
        if (slot == 0 || !IsSerial(slot))
            continue;
        // Missing items are skipped without a gap, so a position in the result does not tell the
        // slot number.
        if (const QV_ITEM* item = account.qv_item.Find(static_cast<std::int32_t>(slot)))
            worn.push_back(*item);
    }
    return worn;
}

// The result points into the account's items, so it must not be kept past the removal of that
// item.
const QV_ITEM* FindMainWeapon(const LobbyUserData& account, std::size_t loadout) {
    return loadout < account.qv_ware.size() ? account.qv_item.Find(account.qv_ware[loadout].iware[kMainWeaponSlot])
                                            : nullptr;
}

} // namespace corvane
