// The answers on the ways into a room: creation, entry, quick match and invitation.

#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kError{1920};
constexpr TextId kCannotCreate{1961};
constexpr TextId kNameIsRefused{3207};
constexpr TextId kQuickMatchTitle{1765};
constexpr TextId kNotAvailable{1951};
constexpr TextId kBattleTakesNobodyNow{1985};
constexpr TextId kRoomIsClosed{1959};

// ERR_ISGAMING is absent because its text depends on the room; ExplainRefusal deals with it first.
constexpr std::pair<EnterRoom_Error, TextId> kEntryRefusals[] = {
    {EnterRoom_Error::ERR_DEFAULT_CHARACTER, TextId{2026}}, {EnterRoom_Error::ERR_NOT_EXIST_ROOM, TextId{2027}},
    {EnterRoom_Error::ERR_INVALID_PASSWORD, TextId{2028}},  {EnterRoom_Error::ERR_BEOVERSTAFFED, TextId{2031}},
    {EnterRoom_Error::ERR_DONTJOIN_CLAN, TextId{2030}},     {EnterRoom_Error::ERR_KICKEDUSER, TextId{2029}},
};

/// Its answer opens the room screen.
void GameServer_UserList_Req() {
    SendToGameServer(QV_USERLISTINROOM_REQ);
}

void GameServer_CreateRoom_Ack(Packet& packet) {
    CreateRoomResult result{};
    std::uint16_t roomId = 0;
    packet.Read(U8(result), roomId);
    // Id 0 stands for no room, so a success that carries it is treated as a failure.
    if (result == CreateRoomResult::Created && roomId != 0) {
        MyRoom().room_id = roomId;
        GameServer_UserList_Req();
        return;
    }
    // A practice start raises this flag before the answer is known, so a failed creation has to
    // take it back.
    if (auto* room = UIManager::FindUI<Lobby_EnterRoomUI>())
        room->practiceStart = false;
    UIManager::CloseWaiting();
    if (result == CreateRoomResult::BadName)
        UIManager::OpenTextUI(kCannotCreate, kNameIsRefused);
    else
        UIManager::OpenTextUI(kError, kCannotCreate);
}

// A battle under way gives one of two texts: a room that allows intrusion takes nobody just now,
// any other is closed. A result that is neither this nor in the table shows nothing.
void ExplainRefusal(EnterRoom_Error result, const Room_Info& chosen) {
    if (result == EnterRoom_Error::ERR_ISGAMING)
        UIManager::OpenTextUI(texts::kNotice, chosen.room_intrude ? kBattleTakesNobodyNow : kRoomIsClosed);
    for (const auto& [refusal, text] : kEntryRefusals) {
        if (refusal == result)
            UIManager::OpenTextUI(texts::kNotice, text);
    }
}

void GameServer_EnterRoom_Ack(Packet& packet) {
    EnterRoom_Error result{};
    packet.Read(Unused<std::int32_t>(), U8(result));
    auto* list = UIManager::GetUI<Lobby_WaitingRoomUI>();
    if (result != EnterRoom_Error::SUCCESS_ENTER_ROOM) {
        // GoRoom wrote the id when it sent the request. Left in place, it would make
        // TakesInvitations turn down later invitations.
        MyRoom().room_id = 0;
        list->DropInvitation();
        // DropInvitation leaves SelectRoomInfo alone, so the refused room can still be looked up
        // here.
        ExplainRefusal(result, list->SelectRoomInfo);
    } else if (!list->SelectRoomInfo.isUnderWay() || MyRoom().gameMode() != EGameModeType::MODETYPE_TRAINING) {
        // Not asked for when the chosen room is under way and the player's own room is in training
        // mode.
        GameServer_UserList_Req();
    }
    UIManager::CloseWaiting();
}

// The answer is a single flag: true goes on to the quick join, false ends the wait and explains.
void GameServer_Platform_QuickMatch_Check_Ack(Packet& packet) {
    if (packet.Read<bool>()) {
        UIManager::GetUI<LobbyTopUI>()->QuickJoin();
        return;
    }
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(kQuickMatchTitle, kNotAvailable);
}

// Id 0 clears the captain's name but leaves room_id as it was.
void GameServer_GameRoom_Id_Notice(Packet& packet) {
    const auto [roomId, captain] = packet.Read<std::uint16_t, std::string>();
    MyRoom().quickmatch_captin_nick = roomId != 0 ? captain : "";
    if (roomId != 0)
        MyRoom().room_id = roomId;
}

// Here 0 means success; other values are passed over without a message.
void GameServer_QuickJoin_Ack(Packet& packet) {
    if (packet.Read<std::uint8_t>() == 0)
        GameServer_UserList_Req();
}

// A player takes invitations when in no room, not refusing them in the options and not on a
// tutorial battle. The tutorial flag is ignored during a quick match.
bool TakesInvitations() {
    const bool isOnTutorialBattle = !MyRoom().isquick_match && LoadSceneManager::instance().tutorialCheck;
    return !isOnTutorialBattle && Game_Optione::instance().rejectInvitationValue() == 0 && MyRoom().room_id == 0;
}

void GameServer_Invitation_Ack(Packet& packet) {
    // The fields are read in wire order, so the unused ones must stay in the list or those after
    // them would be read from the wrong place.
    LobbyTopUI::Invitation invitation;
    packet.Read(invitation.id, invitation.nickName, Unused<std::string>(), invitation.inviteMessage,
                invitation.password, invitation.gameType, invitation.victoryCondition, invitation.mapType,
                Unused<std::uint8_t>(), invitation.intrude);
    if (!TakesInvitations())
        return;
    // The invitation is shown by the screen in front. It is dropped on other screens, and in the
    // room list while a password is being typed.
    const eUItype front = UIManager::frontLobbyUI();
    if (front == eUItype::Lobby_WaitingRoomUI && !UIManager::IsOpen(eUItype::Popup_RoomPasswordUI))
        UIManager::GetUI<Lobby_WaitingRoomUI>()->InviteRoom_ACK(invitation);
    else if (front == eUItype::Lobby_MainUI)
        UIManager::GetUI<LobbyTopUI>()->InviteRoom_ACK(std::move(invitation));
}

/// Its one byte means nothing to the client.
void GameServer_EnterForceSetting_Ack(Packet&) {}

// The handlers are local to this namespace and are reached through this table, so a new one needs
// a row here.
const LobbyMessages kMessages{
    {QV_CREATEROOM_ACK, GameServer_CreateRoom_Ack},
    {QV_ENTERROOM_ACK, GameServer_EnterRoom_Ack},
    {QV_PLATFORM_QUICKMATCH_CHECK_ACK, GameServer_Platform_QuickMatch_Check_Ack},
    {QV_GAMEROOM_ID_NOTICE, GameServer_GameRoom_Id_Notice},
    {QV_QUICKJOIN_ACK, GameServer_QuickJoin_Ack},
    {QV_INVITATION_ACK, GameServer_Invitation_Ack},
    {QV_ENTERFORCESETTING_ACK, GameServer_EnterForceSetting_Ack},
};

} // namespace
} // namespace corvane
