// The answers and notices that lead to a player's card.

#include "community/friends/lobby_friends_ui.h"
#include "community/profile/popup_user_profile_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "network/login/popup_country_change.h"

namespace corvane {
namespace {

constexpr TextId kCountryTitle{3310};
constexpr TextId kCountryRefused{3311};
constexpr std::int32_t kChanged = 1;
constexpr std::int32_t kRefused = 0;

LobbyFriendsUI& Friends() {
    return *UIManager::GetUI<LobbyFriendsUI>();
}

// An empty nickname is the answer for a player who wasn't found. The stored profile is emptied
// before the report, so parts already gathered can't mix with those of the next player asked for.
void GameServer_User_Profile_Info_Notice(Packet& packet) {
    const auto info = packet.Read<ProfileInfo>();
    if (info.nickname.empty()) {
        Friends().profile = {};
        Popup_UserProfileUI::ReportUnknownPlayer();
        return;
    }
    Friends().ProfileInfoSet(info);
}

void GameServer_User_Profile_Character_Notice(Packet& packet) {
    Friends().ProfileEquipInfo(packet.Read<ProfileBuffer::Figure>());
}

void GameServer_User_Profile_WareInfo_Notice(Packet& packet) {
    Friends().ProfileWeaponInfo(packet.ReadList<std::int16_t, QV_WARE>());
}

// The count is read by hand because one byte stands between it and the entries.
void GameServer_User_Profile_ItemInfo_Notice(Packet& packet) {
    const auto count = packet.Read<std::uint16_t>();
    packet.Skip<std::uint8_t>();
    Friends().ProfileItemInfo(packet.ReadEntries<QV_ITEM>(count));
}

void GameServer_User_Profile_Clan_Idcard_EtcInfo_Notice(Packet& packet) {
    // The card shows neither the id before the name nor the mark after it.
    packet.Skip<std::string>();
    Friends().ProfileClanInfo(packet.ReadText());
}

void GameServer_User_Profile_Check_Ack(Packet& packet) {
    Friends().UserProfile_Check_Ack(packet.Read<std::int32_t>());
}

// Here the whole card comes in one message and goes straight to the room screen, without the
// buffer that gathers the five notices.
void GameServer_CharacterInfoC(Packet& packet) {
    UIManager::GetUI<Lobby_EnterRoomUI>()->ProfileOn_ACK(packet.Read<ProfileCard>());
}

// Results other than the two named ones change nothing and show nothing.
void GameServer_Platform_Update_Country_Code_Ack(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    if (result == kChanged) {
        // The answer is read only for its result, so the new code comes from what the popup saved.
        // The account takes it only after the server has agreed.
        MyAccount().nCode = Popup_Country_Change::saveNcode;
        // Asks for the player's own profile again, now that the account holds the new code.
        LobbyFriendsUI::ProfileInfo_Req(MyAccount().nick);
    } else if (result == kRefused) {
        UIManager::OpenTextUI(kCountryTitle, kCountryRefused);
    }
}

// The handlers are local to this file, so this table is the only way to reach them. A new handler
// needs its row here.
const LobbyMessages kMessages{
    {QV_USER_PROFILE_INFO_NOTICE, GameServer_User_Profile_Info_Notice},
    {QV_USER_PROFILE_CHARACTERINFO_NOTICE, GameServer_User_Profile_Character_Notice},
    {QV_USER_PROFILE_WAREINFO_NOTICE, GameServer_User_Profile_WareInfo_Notice},
    {QV_USER_PROFILE_ITEMINFO_NOTICE, GameServer_User_Profile_ItemInfo_Notice},
    {QV_USER_CLAN_IDCARD_ETCINFO_NOTICE, GameServer_User_Profile_Clan_Idcard_EtcInfo_Notice},
    {QV_USER_PROFILE_CHECK_ACK, GameServer_User_Profile_Check_Ack},
    {QV_CHARACTERINFOC_ACK, GameServer_CharacterInfoC},
    {QV_PLATFORM_UPDATE_COUNTRY_CODE_ACK, GameServer_Platform_Update_Country_Code_Ack},
};

} // namespace
} // namespace corvane
