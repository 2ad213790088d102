// The messages that fill the room's member table and keep it current.

#include "battle_scene/tutorial/tutorial.h"
#include "community/chat/chatting_system.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/player_slot_data.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

// Gives the table by reference, so the handlers below change the stored records themselves.
RoomMemberTable& Members() {
    return MyRoom().room_userdata;
}

/// Nothing while the room screen is closed: it draws every member anew when it opens.
Lobby_EnterRoomUI* OpenRoom() {
    return UIManager::IfOpen<Lobby_EnterRoomUI>();
}

// Call it after the record has been changed. With the room closed nothing is drawn, and the table
// already holds the new values.
void Redraw(const QV_GAMEROOM_USERINFO& member) {
    if (auto* room = OpenRoom())
        room->UserData_Change(member);
}

// Null while the room screen is closed, so callers test the result.
PlayerSlotData* WidgetOf(std::uint16_t id) {
    return OpenRoom() ? OpenRoom()->WidgetOf(id) : nullptr;
}

void ShowRoom() {
    UIManager::OpenUI<Lobby_EnterRoomUI>();
    UIManager::CloseUI(eUItype::Popup_CreateRoomUI);
    UIManager::CloseUI(eUItype::LoadingUI);
    UIManager::GetUI<Lobby_WaitingRoomUI>()->RoomListObjOff();
    ChattingSystem& chat = UIManager::GetUI<LobbyTopUI>()->chat();
    chat.DisabledChatReset();
    chat.ChattingButtonSetting(true, true);
    UIManager::CloseWaiting();
}

void GameServer_UserListRoom_Ack(Packet& packet) {
    // The list replaces the whole table; without this, members of an earlier list would remain.
    Members().clear();
    // Reads follow the order of the packet: a count byte, that many entries, then the room's
    // settings. Each read moves on through the packet, so changing the order would shift all that
    // comes after.
    packet.Repeat(packet.Read<std::uint8_t>(), [&] {
        QV_GAMEROOM_USERINFO member;
        packet.Read(MemberForms::ListEntry(member));
        // A negative effect number is stored as 0.
        member.emblem_effect = std::max(member.emblem_effect, 0);
        Members()[member.id] = member;
    });
    GameRoomData& room = MyRoom();
    packet.Read(room.room_type, room.condition, room.autoFire, room.enemy, room.intrude, room.map, room.teamswap);

    // The tutorial receives the same member list but goes on to its own page instead of the room
    // screen.
    if (Tutorial::IsTutorial())
        UIManager::GetUI<Lobby_MainUI>()->OnClick_GotoTutorialRractice();
    else
        ShowRoom();
}

void GameServer_EnterRoom_Notice(Packet& packet) {
    QV_GAMEROOM_USERINFO member;
    packet.Read(MemberForms::EnterNotice(member));
    // Stored before the screen is told, so the member is kept even with the room closed; a record
    // under the same id is replaced.
    Members()[member.id] = member;
    if (auto* room = OpenRoom())
        room->AddUserData(member);
}

void GameServer_LeaveRoom_Notice(Packet& packet) {
    const auto id = packet.Read<std::uint16_t>();
    // The screen is told while the record still exists. The erase comes last and runs whether or
    // not the room is open.
    if (auto* room = OpenRoom(); room && Members().contains(id))
        room->UserDataObj_Off(id);
    Members().erase(id);
}

void GameServer_UserDBInfo_Notice(Packet& packet) {
    // Null is possible here and is tested below. With a captain's nickname known, the comparison
    // sets the flag for that member and clears it for another; with none known, the flag is left
    // alone.
    QV_GAMEROOM_USERINFO* member = ReadMemberAccount(packet, Members());
    // A quick match may start before the member list has come, and this notice does not say who leads.
    if (const std::string& captain = MyRoom().quickmatch_captin_nick; member && !captain.empty())
        member->captain = member->nickname == captain;
}

void GameServer_WebItemList_Notice(Packet& packet) {
    ReadMemberPerks(packet, Members());
}

void GameServer_BuffItemList_Notice(Packet& packet) {
    if (QV_GAMEROOM_USERINFO* member = Members().Find(packet.Read<std::uint16_t>()))
        ReadMemberBuffs(packet, *member);
}

void GameServer_AllUserState_notice(Packet& packet) {
    packet.Repeat(packet.Read<std::uint8_t>(), [&] {
        // Id and state are both read before the lookup, so an unknown member still uses up its
        // entry and the next one starts at the right byte.
        const auto [id, state] = packet.Read<std::uint16_t, std::uint8_t>();
        if (QV_GAMEROOM_USERINFO* member = Members().Find(id)) {
            member->ready = state;
            Redraw(*member);
        }
    });
}

void GameServer_ClientLoading_Notcie(Packet& packet) {
    const auto [id, isLoading] = packet.Read<std::uint16_t, bool>();
    QV_GAMEROOM_USERINFO* member = Members().Find(id);
    if (!member)
        return;
    member->client_loading = isLoading;
    if (PlayerSlotData* widget = WidgetOf(id); widget && isLoading) {
        // The state goes into the widget's copy, while the table takes just client_loading and
        // keeps its own ready value. The end of loading therefore changes nothing on the screen
        // here.
        widget->userdata.ready = static_cast<std::uint8_t>(member->captain ? StatusType::Ready : StatusType::None);
        widget->SetReadyState();
    }
}

void GameServer_ChangeOrder_Notice(Packet& packet) {
    const auto [captainId, isVipRoom] = packet.Read<std::uint16_t, bool>();
    for (auto& [id, member] : Members()) {
        // Worked out for every member, so the former captain loses the flag in the same pass that
        // gives it to the new one. The VIP flag is written for the new captain alone; the others
        // keep theirs.
        member.captain = member.id == captainId;
        if (member.captain)
            member.team_viproom = isVipRoom;
    }
    if (auto* room = OpenRoom())
        room->ChangeCaptain_Notice(captainId);
}

void GameServer_ChangeMainEmblem_Notice(Packet& packet) {
    // For an unknown id the rest of the packet is left unread, which does no harm as nothing
    // follows it here.
    if (QV_GAMEROOM_USERINFO* member = Members().Find(packet.Read<std::uint16_t>())) {
        packet.Read(member->emblem_id, member->title_id, member->emblem_effect);
        Redraw(*member);
    }
}

void GameServer_UserRank_Notice(Packet& packet) {
    const auto [slot, rank] = packet.Read<std::uint8_t, std::int32_t>();
    for (auto& [id, member] : Members()) {
        // This notice names the member by position instead of id, so the table has to be searched;
        // the first match ends the search.
        if (member.pos == slot) {
            // The rank travels as 32 bits but the record holds a byte, so only values from 0 to
            // 255 come through unchanged.
            member.rank = static_cast<std::uint8_t>(rank);
            Redraw(member);
            return;
        }
    }
}

void GameServer_ChangeNickName_Notice(Packet& packet) {
    const auto [id, nickname] = packet.Read<std::uint16_t, std::string>();
    if (auto* room = OpenRoom())
        room->Change_RoomUserNick(id, nickname);
}

void GameServer_ChangeNicknameColor_Notice(Packet& packet) {
    const auto [id, colorCode] = packet.Read<std::uint16_t, std::string>();
    if (auto* room = OpenRoom())
        room->Change_RoomUserNickColor(id, colorCode);
}

void GameServer_Platform_Updata_Country_Code_Notice(Packet& packet) {
    const auto [id, country] = packet.Read<std::uint16_t, std::int32_t>();
    // The widget checks the id again, and also updates the player's own account if the nickname is
    // theirs.
    if (PlayerSlotData* widget = WidgetOf(id))
        widget->Change_Country(id, country);
}

void GameServer_Messenger_Ex_AddClanMember_Notice(Packet& packet) {
    ClanMemberItem member;
    // The unused byte has to be read to get past it; otherwise serverID and the fields after it
    // would start one byte early.
    packet.Read(member.nickName, Unused<std::uint8_t>(), member.serverID, member.channelID, member.roomID);
    // Keyed by nickname, so a repeated notice overwrites the entry instead of adding a second.
    MyClan().clan_member[member.nickName] = member;
    if (auto* room = OpenRoom())
        room->UserData_ClanChange(member.nickName, MyClan().clan_name);
}

void GameServer_Platform_Clan_Close_Notice(Packet& packet) {
    if (auto* room = OpenRoom())
        room->UserClan_Close(packet.ReadText());
}

void GameServer_Platform_Clan_Join_Notice(Packet& packet) {
    const auto [nickname, clanName] = packet.Read<std::string, std::string>();
    if (auto* room = OpenRoom())
        room->UserClan_Join(nickname, clanName);
    // Room and top bar are tested separately, since either can be open without the other.
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->chat().ClanChattingOnOff(true);
}

void GameServer_Platform_Clan_TeamAll_Change_Notice(Packet& packet) {
    if (auto* room = OpenRoom())
        room->ClanTeamChagne_Notice(ReadMemberSlots(packet));
}

// Ties each message to its handler. The handlers have no linkage outside this file, so a new one
// has to be entered here to be reached.
const LobbyMessages kMessages{
    {QV_USERLISTINROOM_ACK, GameServer_UserListRoom_Ack},
    {QV_ENTERROOM_NOTICE, GameServer_EnterRoom_Notice},
    {QV_LEAVEROOM_NOTICE, GameServer_LeaveRoom_Notice},
    {QV_USERDBINFO_NOTICE, GameServer_UserDBInfo_Notice},
    {QV_WEBITEMLIST_NOTICE, GameServer_WebItemList_Notice},
    {QV_BUFFITEMLIST_NOTICE, GameServer_BuffItemList_Notice},
    {QV_ALLUSERSTATE_NOTICE, GameServer_AllUserState_notice},
    {QV_CLIENTLOADING_NOTICE, GameServer_ClientLoading_Notcie},
    {QV_CHANGEORDER_NOTICE, GameServer_ChangeOrder_Notice},
    {QV_CHANGEMAINEMBLEM_NOTICE, GameServer_ChangeMainEmblem_Notice},
    {QV_USER_RANK_NOTICE, GameServer_UserRank_Notice},
    {QV_PLATFORM_CHANGENICKNAME_NOTICE, GameServer_ChangeNickName_Notice},
    {QV_PLATFORM_CHANGENICKNAMECOLOR_NOTICE, GameServer_ChangeNicknameColor_Notice},
    {QV_PLATFORM_UPDATE_COUNTRY_CODE_NOTICE, GameServer_Platform_Updata_Country_Code_Notice},
    {QV_MESSENGER_EX_ADDCLANMEMBER_NOTICE, GameServer_Messenger_Ex_AddClanMember_Notice},
    {QV_PLATFORM_CLAN_ClOSE_NOTICE, GameServer_Platform_Clan_Close_Notice},
    {QV_PLATFORM_CLAN_JOIN_NOTICE, GameServer_Platform_Clan_Join_Notice},
    {QV_PLATFORM_CLAN_TEAMALL_CHANGE_NOTICE, GameServer_Platform_Clan_TeamAll_Change_Notice},
};

} // namespace
} // namespace corvane
