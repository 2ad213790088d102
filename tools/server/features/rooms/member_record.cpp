/*
 * Gathers what the clients need to know of a room member into one record and sends the parts that
 * a battle needs. RecordOf reads the room, the member and the account, and resolves item serials
 * to the ids of the client's tables. SendBattleData only cuts messages out of a finished record,
 * so one record can serve several receivers. Nothing is kept between calls: a record shows the
 * state at the moment it was built and does not follow later changes.
 */
#include "server/features/rooms/member_record.h"

#include "server/feature.h"

namespace corvane::server {
namespace {

// Owning this web item sets add_type in the record; owning the next one sets pickup_weapon.
constexpr std::uint32_t kExtraLoadoutsItem = 1017;
constexpr std::uint32_t kWeaponPickupItem = 1018;

/// The id that the table gives the item of that serial; 0 when the account does not own one.
std::uint16_t TableIdOf(Account& account, std::int64_t serial, const std::string& table) {
    // The way goes from the serial to the owned item, from its item code to the table row, and
    // from there to the CID column. A gap at any step gives 0, so an empty slot and an item
    // missing from the table look the same.
    const QV_ITEM* item = account.FindItem(static_cast<std::int32_t>(serial));
    const CsvRow* row = item ? ClientTable(table).FindRow("ITEMCODE", item->itemcode) : nullptr;
    return static_cast<std::uint16_t>(row ? row->Int("CID", 0) : 0);
}

QV_EQUIP_WEAPON_INFO WeaponsOf(Account& account, const QV_WARE& loadout) {
    const auto weapon = [&](std::size_t slot) { return TableIdOf(account, loadout.iware[slot], "Weapon"); };
    return {.primary_unique_id = weapon(LoadoutSlot::Main),
            .secondary_unique_id = weapon(LoadoutSlot::Secondary),
            .throw1_unique_id = weapon(LoadoutSlot::Grenade),
            .throw2_unique_id = weapon(LoadoutSlot::Smoke),
            .throw3_unique_id = weapon(LoadoutSlot::Flash),
            .melee_unique_id = weapon(LoadoutSlot::Melee)};
}

// Without a main character the record keeps the initial values of these fields. An army that the
// Force table does not know still goes out as force_define_id, with country 0.
void AddCharacter(QV_GAMEROOM_USERINFO& record, Account& account) {
    const QV_CHARACTER* character = account.mainCharacter();
    if (!character)
        return;
    const CsvRow* force = FindRow("Force", "DEFINEID", character->army);
    record.force_define_id = character->army;
    record.country = static_cast<std::uint16_t>(force ? force->Int("UNIQUEID", 0) : 0);
    // Both counts are converted first, so the sum is made in unsigned 32 bits.
    record.total_game = static_cast<std::uint32_t>(character->win) + static_cast<std::uint32_t>(character->lose);
    for (std::size_t slot = 0; slot < kCostumeSlots; ++slot)
        record.character_equip_itemcode[slot] = TableIdOf(account, character->equip_status[slot], "Equipitems");
}

} // namespace

QV_GAMEROOM_USERINFO RecordOf(const Room& room, const Member& member) {
    Account& account = member.player->account;
    // The slot goes into two fields, pos and id_in_room, which have to agree.
    QV_GAMEROOM_USERINFO record{.pos = member.slot,
                                .id = member.id(),
                                .nickname = account.nickname,
                                .color_nickname = account.nicknameColor,
                                .rank = static_cast<std::uint8_t>(account.rank),
                                .captain = &room.captain() == member.player,
                                .ready = static_cast<std::uint8_t>(member.state),
                                .emblem_id = account.mainEmblem,
                                .title_id = account.mainTitle,
                                .emblem_effect = account.emblemEffect(),
                                .pickup_weapon = account.FindWebItem(kWeaponPickupItem) != nullptr,
                                .add_type = account.FindWebItem(kExtraLoadoutsItem) != nullptr,
                                .id_in_room = member.slot,
                                .nCode = account.country};
    // Below the regular grade the clan name stays unset, even if the account holds one.
    if (account.clanGrade >= GradeInClan::GRADE_REGULAR)
        record.clan_name = account.clanName;
    for (const QV_WARE& loadout : account.loadouts)
        record.qv_equip_weapon_info.push_back(WeaponsOf(account, loadout));
    // The choice is an index into the loadouts just added. With two of them, a stored 2 points
    // past the end and becomes 0.
    record.character_type = account.selectedLoadout < account.loadouts.size() ? account.selectedLoadout : 0;
    AddCharacter(record, account);
    return record;
}

void SendBattleData(Player& receiver, const QV_GAMEROOM_USERINFO& record) {
    receiver.Send(QV_USERDBINFO_NOTICE, MemberForms::AccountHead(record), MemberForms::Equipment(record));
    receiver.Send(QV_WEBITEMLIST_NOTICE, record.id, MemberForms::Perks(record));
    receiver.Send(QV_BUFFITEMLIST_NOTICE, record.id, Unused<std::uint16_t>(), U32(record.buff_count));
}

} // namespace corvane::server
