// The channel's rooms and users, and the notices that keep them current.

#include "battle_scene/tutorial/tutorial.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/room_list/waiting_room_obj.h"

namespace corvane {
namespace {

constexpr TextId kRoomIsGone{2027};

Lobby_WaitingRoomUI& RoomList() {
    return *UIManager::GetUI<Lobby_WaitingRoomUI>();
}

// Runs once the rooms are listed, because both the player limit and the selection come from the
// invited room's row.
void FollowInvitation(Lobby_MainUI& mainPage) {
    Lobby_WaitingRoomUI& list = RoomList();
    if (WaitingRoomOBJ* row = list.RowOf(mainPage.inviteRoomID)) {
        mainPage.inviteMaxUser = row->info.maxuser_count;
        // GoRoom refuses when no row is selected, so this has to come first.
        list.Select(row);
        list.GoRoom(true, mainPage.inviteRoomID);
    } else {
        UIManager::OpenTextUI(texts::kNotice, kRoomIsGone);
        // Without this the invitation would still be pending, and the next room list would try to
        // follow it again.
        list.DropInvitation();
    }
    UIManager::CloseWaiting();
}

void GameServer_RoomList_Ack(Packet& packet) {
    // The answer is a full list, so the old rows go first; rooms that have closed since would
    // otherwise remain.
    RoomList().ForgetRooms();
    // In the tutorial the rooms in the packet are left unread and the player is sent on to
    // practice.
    if (Tutorial::IsTutorial()) {
        UIManager::GetUI<Lobby_MainUI>()->OnClick_GotoTutorialRractice();
        return;
    }
    for (const Room_Info& room : packet.ReadList<std::uint16_t, Room_Info>())
        RoomList().Add_Room_Dictionary(room);

    // A pending invitation leads straight towards its room, and the list screen is not opened by
    // this handler.
    if (Lobby_MainUI* mainPage = Lobby_MainUI::Instance; mainPage && mainPage->inviteGoRoom)
        FollowInvitation(*mainPage);
    else
        UIManager::OpenUI<Lobby_WaitingRoomUI>();
}

void GameServer_CreateRoom_Notice(Packet& packet) {
    RoomList().Add_Room_Dictionary(packet.Read<Room_Info>());
}

void GameServer_DeleteRoom_Notice(Packet& packet) {
    RoomList().Delete_Room_Dictionary(packet.Read<std::uint16_t>());
}

void GameServer_ChangeGameType_Notice(Packet& packet) {
    // Most of these notices put the room id first on the wire; the types listed here must keep the
    // order and width of the packet, whatever the order of the parameters below.
    const auto [roomId, type] = packet.Read<std::uint16_t, std::uint8_t>();
    RoomList().ChangeRoomType_Notice(roomId, type);
}

void GameServer_ChangeRoomCount_Notice(Packet& packet) {
    // Here the count comes before the room id, unlike in the neighbouring notices.
    const auto [count, roomId] = packet.Read<std::uint8_t, std::uint16_t>();
    RoomList().Change_RoomUserCount_Dictaionary(count, roomId);
}

void GameServer_ChangeRoomStatus_Notice(Packet& packet) {
    const auto [roomId, status] = packet.Read<std::uint16_t, std::uint8_t>();
    RoomList().ChangeRoomStatus_Notice(roomId, status);
}

void GameServer_ChangeIntrude_Notice(Packet& packet) {
    const auto [roomId, intrude] = packet.Read<std::uint16_t, bool>();
    RoomList().ChangeIntrude_Notice(roomId, intrude);
}

void GameServer_ChangeTeamSwap_Notice(Packet& packet) {
    const auto [roomId, teamSwap] = packet.Read<std::uint16_t, bool>();
    RoomList().ChangeTeamSwap_Notice(roomId, teamSwap);
}

void GameServer_ChangeRoomOrder_Notice(Packet& packet) {
    const auto [roomId, captain] = packet.Read<std::uint16_t, std::string>();
    // The packet has the id first but the method takes the captain first.
    RoomList().Change_RoomLeader_Dictaionary(captain, roomId);
}

void GameServer_ChangeThirdView_Notice(Packet& packet) {
    const auto [roomId, autoFire] = packet.Read<std::uint16_t, bool>();
    RoomList().Change_RoomAutoFire_Dictaionary(autoFire, roomId);
}

/// This list is the only message from which the client learns its own id.
void RecogniseSelf(const QV_CHANNELUSER& user) {
    MyAccount().id = user.id;
    MyAccount().color_codename = user.color_codename;
    // The colour on the main page needs a refresh only if that page is open; otherwise the stored
    // value is enough.
    if (auto* mainPage = UIManager::IfOpen<Lobby_MainUI>())
        mainPage->NickNameColorChange();
}

// Rebuilds the channel's user list, which serves two purposes: the ordinary list, and the choice
// of whom to invite from inside a room.
void GameServer_UserListChannel_Ack(Packet& packet) {
    auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>();
    // Decided before reading, since it also controls how each record is read.
    const bool isForInvitation = room && MyRoom().invite_button_click;
    LobbyUserData& account = MyAccount();
    account.qv_channeluser.clear();
    packet.Skip<std::uint16_t>();
    // The count is read as an argument, so it is taken from the packet before the first record.
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        QV_CHANNELUSER user;
        packet.Read(QV_CHANNELUSER::ListHead(user), QV_CHANNELUSER::ListRest(user, !isForInvitation));
        // Negative values become 0: -1 is stored as 0, while 3 stays 3.
        user.emblem_effect = std::max(user.emblem_effect, 0);
        // The player's entry is found by nickname, as the id is what is being learnt here.
        if (user.nickname == account.nick)
            RecogniseSelf(user);
        // Stored under the id, so a repeated id keeps the last record. ChangeUserLocation_Notice
        // looks users up by the same key.
        account.qv_channeluser[user.id] = user;
    });
    // Comes after the loop so that the popup finds the complete list.
    if (isForInvitation)
        room->InvitePopup_ACK();
    UIManager::CloseWaiting();
}

void GameServer_ChangeUserLocation_Notice(Packet& packet) {
    const auto [userId, roomId] = packet.Read<std::uint16_t, std::uint16_t>();
    // A user who is not in the list is ignored; the notice does not add one.
    if (QV_CHANNELUSER* user = MyAccount().qv_channeluser.Find(userId))
        user->room_id = roomId;
}

// Ties each message to its handler. Those that change a single room go through RoomList, and the
// two about users work on the account's record.
const LobbyMessages kMessages{
    {QV_ROOMLIST_ACK, GameServer_RoomList_Ack},
    {QV_CREATEROOM_NOTICE, GameServer_CreateRoom_Notice},
    {QV_DELETEROOM_NOTICE, GameServer_DeleteRoom_Notice},
    {QV_CHANGEROOMTYPE_NOTICE, GameServer_ChangeGameType_Notice},
    {QV_CHANGEROOMCOUNT_NOTICE, GameServer_ChangeRoomCount_Notice},
    {QV_CHANGEROOMSTATUS_NOTICE, GameServer_ChangeRoomStatus_Notice},
    {QV_CHANGEINTRUDE_NOTICE, GameServer_ChangeIntrude_Notice},
    {QV_CHANGETEAMSWAP_NOTICE, GameServer_ChangeTeamSwap_Notice},
    {QV_CHANGEROOMORDER_NOTICE, GameServer_ChangeRoomOrder_Notice},
    {QV_PLATFORM_CHANGETHIRDVIEW_NOTICE, GameServer_ChangeThirdView_Notice},
    {QV_USERLISTINCHANNEL_ACK, GameServer_UserListChannel_Ack},
    {QV_CHANGEUSERLOCATION_NOTICE, GameServer_ChangeUserLocation_Notice},
};

} // namespace
} // namespace corvane
