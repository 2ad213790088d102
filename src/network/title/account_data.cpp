/*
 * Reads the notices in which a game server describes the account into LobbyUserData, and sends the
 * requests that lead to them. The argument order of each Read is the order on the wire, so it
 * cannot be rearranged freely. Loadouts and characters name their items by serial, and
 * SetWareAndEquip looks these up in qv_item. It therefore has to run after the item, loadout and
 * character notices have been read, in whatever order they came.
 */
#include "network/title/account_data.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/strings.h"
#include "foundation/records/user_info.h"
#include "network/bridges/facebook_script.h"
#include "network/bridges/gpgs_script.h"
#include "network/bridges/ios_script.h"
#include "network/game_net.h"
#include "network/send.h"

namespace corvane::AccountData {
namespace {

constexpr std::string_view kClientCode = "0010";
constexpr std::int32_t kFacebookLoginIsAutomatic = 1;
/// Web items that the servers list and this client has no use for.
constexpr std::array<std::uint32_t, 5> kIgnoredWebItems{1061, 1104, 1703, 1704, 1705};

/// The main one's id, then the list; without a list there is no main one either.
template <class Record>
void ReadCollection(Packet& packet, std::int32_t& mainId, std::vector<Record>& records) {
    packet.Read(mainId, Counted<std::int32_t>(records));
    // The id that was read is discarded when the list is empty, so no main record is named that
    // the account does not have.
    if (records.empty())
        mainId = 0;
}

void FillLoadout(QV_WARE& loadout, const LobbyUserData& user) {
    const auto add = [&](std::int32_t serial) {
        // A serial without an item in qv_item is passed over, so ware_info can hold fewer entries
        // than the loadout names.
        if (const QV_ITEM* item = user.qv_item.Find(serial))
            loadout.ware_info.Set(serial, *item);
    };
    // Emptied first, so a repeated run leaves no item that the loadout has stopped naming.
    loadout.ware_info.clear();
    add(loadout.iwsn);
    std::ranges::for_each(loadout.iware, add);
}

void Dress(QV_CHARACTER& character, const LobbyUserData& user) {
    character.character_equip_item.clear();
    for (const std::int64_t serial : character.equip_status) {
        // The serials are 64 bits wide here, but qv_item is searched by 32-bit ones. What is
        // stored is a copy, so a later change to qv_item shows only after dressing again.
        if (const QV_ITEM* item = user.qv_item.Find(static_cast<std::int32_t>(serial)))
            character.character_equip_item.push_back(*item);
    }
}

} // namespace

void GameServer_SendUserData_Req() {
    SendToGameServer(QV_SENDUSERDATA_REQ, Unused<std::int32_t, 2>{}, kPlaceholderNickname, kClientCode,
                     GameNet::Instance()->LocalAddress());
}

void RequestNotices() {
    SendToGameServer(QV_GETDBDATA_REQ, MyAccount().platform_id, I32(MyAccount().platform_type));
}

void GameServer_UserdatainDB_Notice(Packet& packet, LobbyUserData& user) {
    packet.Read(FixedText<MAX_NICKNAME_LENGTH>(user.nick), user.rank, user.duration, user.fg_usn,
                FixedText<MAX_NICKFLAG_LENGTH>(user.nick_flag), user.cash, user.salary, user.s_point, user.user_type,
                user.clan_coin, user.core_coin, user.normal_coin, I32(Tutorial::tutorial_Type), user.nCode);
}

void ReadClanInfo(Packet& packet, LobbyUserData& user) {
    packet.Read(user.clan_id, user.clan_name, I16(user.clan_in_grade));
}

void GameServer_WareDatainDB_Notice(Packet& packet, LobbyUserData& user) {
    user.qv_ware = packet.ReadList<std::int16_t, QV_WARE>();
}

void GameServer_VipServerTicket(Packet& packet, LobbyUserData& user) {
    packet.Read(user.vipticket);
}

void GameServer_CheckPcbangIP_Notice(Packet& packet, LobbyUserData& user) {
    packet.Read(U8(user.pcbang_type));
}

void GameServer_FacebookInfo_Notice(Packet& packet, LobbyUserData& user) {
    // Read before the sign-in check, so the four fields are stored even when the function returns
    // early and leaves isfacebook as it was.
    packet.Read(user.fb_email, user.fb_id, user.fb_access_token, user.fb_auto_login);
    if (!GPGSscript::Instance()->GPGSLogin && !IOSScript::Instance()->IOSLogin)
        return;
    // Both parts are needed: an id with fb_auto_login 1 resumes the link, while an empty id or the
    // value 0 sets isfacebook to false.
    user.isfacebook = !user.fb_id.empty() && user.fb_auto_login == kFacebookLoginIsAutomatic;
    if (user.isfacebook)
        FacebookScript::Instance()->FacebookAutoLogin();
}

void GameServer_Emblem_completeList_Notice(Packet& packet, LobbyUserData& user) {
    ReadCollection(packet, user.current_emblem_define_id, user.qv_emblem);
}

void GameServer_TitleComplete_Notice(Packet& packet, LobbyUserData& user) {
    ReadCollection(packet, user.current_title_define_id, user.qv_title);
}

void GameServer_ClientItem_Notice(Packet& packet, LobbyUserData& user) {
    // The whole list is read before the loop, ignored items included, so that the packet then
    // stands at the four values that follow it.
    for (const QV_WEBITEM_DATA& item : packet.ReadList<std::int16_t, QV_WEBITEM_DATA>()) {
        if (std::ranges::count(kIgnoredWebItems, item.item_code) == 0)
            user.qv_webitem.Set(item.item_code, item);
    }
    packet.Read(user.knife_doubleup, user.recoilbox_bronze_count, user.recoilbox_silver_count,
                user.recoilbox_gold_count);
}

void GameServer_WebItemWareData_Ack(Packet& packet, LobbyUserData& user) {
    packet.Read(user.spray_item, user.db_id_of_applychangeitem);
}

void GameServer_ItemDataInDB_Notice(Packet& packet, LobbyUserData& user) {
    // The map and the key list are emptied together, since qv_itemKey is to hold the serials of
    // qv_item in the order of arrival.
    user.qv_item.clear();
    user.qv_itemKey.clear();
    const auto count = packet.Read<std::uint16_t>();
    // This byte lies between the count and the entries, which is why the count is read separately
    // here.
    packet.Skip<std::uint8_t>();
    for (const QV_ITEM& item : packet.ReadEntries<QV_ITEM>(count)) {
        // Tested before Set, after which every serial would be found. Serials 7, 9, 7 leave the
        // keys 7, 9.
        if (!user.qv_item.contains(item.iasn))
            user.qv_itemKey.push_back(item.iasn);
        user.qv_item.Set(item.iasn, item);
    }
}

void ReadCharacters(Packet& packet, LobbyUserData& user) {
    user.qv_character = packet.ReadList<std::int16_t, QV_CHARACTER>();
}

void ReadRecycleCoins(Packet& packet, LobbyUserData& user) {
    // GameServer_UserdatainDB_Notice fills the same two fields, so the notice that comes last
    // decides their values.
    packet.Read(user.core_coin, user.normal_coin);
}

void ReadChannelUsers(Packet& packet, LobbyUserData& user, bool withRoomIds) {
    user.qv_channeluser.clear();
    packet.Skip<std::uint16_t>();
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        QV_CHANNELUSER entry;
        // Read in two parts, because the name in the head decides whether the rest is there to be
        // read.
        packet.Read(QV_CHANNELUSER::ListHead(entry));
        // The entry of a player without a name ends here.
        if (entry.nickname.empty() || Contains(entry.nickname, "$"))
            return;
        packet.Read(QV_CHANNELUSER::ListRest(entry, withRoomIds));
        // A negative effect becomes 0: -1 gives 0, and 3 stays 3.
        entry.emblem_effect = std::max(entry.emblem_effect, 0);
        // The player's own entry is known by its nickname alone, so user.nick must be filled
        // before this list is read. That entry supplies the player's id and name colour.
        if (entry.nickname == user.nick) {
            user.id = entry.id;
            user.color_codename = entry.color_codename;
        }
        user.qv_channeluser.Set(entry.id, entry);
    });
}

void DressCharacters(LobbyUserData& user) {
    for (QV_CHARACTER& character : user.qv_character)
        Dress(character, user);
}

void SetWareAndEquip(LobbyUserData& user) {
    for (QV_WARE& loadout : user.qv_ware)
        FillLoadout(loadout, user);
    DressCharacters(user);
}

} // namespace corvane::AccountData
