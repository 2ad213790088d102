// The ways from the room list into a room.

#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/popup_invite_message_ui.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "lobby/room_list/popup_create_room_ui.h"
#include "lobby/room_list/waiting_room_obj.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kChooseAnotherRoom{1958};
constexpr TextId kRoomIsClosed{1959};
constexpr TextId kRoomIsGone{2027};

} // namespace

// Passing null just clears the selection; SelectRoomInfo then keeps the last chosen room, so test
// selectRoomObj before relying on it.
void Lobby_WaitingRoomUI::Select(WaitingRoomOBJ* row) {
    if (selectRoomObj)
        selectRoomObj->ShowSelected(false);
    selectRoomObj = row;
    if (!row)
        return;
    row->ShowSelected(true);
    SelectRoomInfo = row->info;
}

void Lobby_WaitingRoomUI::OnClick_GoRoom() {
    // An empty captain in the copied record is taken to mean that the room no longer exists.
    if (selectRoomObj && SelectRoomInfo.captain.empty())
        UIManager::OpenTextUI(texts::kNotice, kRoomIsGone);
    else
        RoomPrivateCheck();
}

void Lobby_WaitingRoomUI::RoomPrivateCheck() {
    if (selectRoomObj && SelectRoomInfo.room_private)
        UIManager::OpenUI(eUItype::Popup_RoomPasswordUI);
    else
        GoRoom(false, 0);
}

// The password has to be stored before GoRoom, which sends the member and not an argument.
void Lobby_WaitingRoomUI::RoomPrivateCheckOK(std::string typed) {
    password = std::move(typed);
    GoRoom(false, 0);
}

// Sends the entry request for the selected row, so a row must be selected even for an invitation,
// where roomId replaces the row's id. Room data is written before the answer comes; a refusal sets
// room_id back to 0.
void Lobby_WaitingRoomUI::GoRoom(bool invite, std::uint16_t roomId) {
    if (!selectRoomObj) {
        RefuseEntry(texts::kNotice, kChooseAnotherRoom);
        return;
    }
    // The cover also lies over a running practice room.
    if (selectRoomObj->isCovered()) {
        RefuseEntry(kChooseAnotherRoom, kRoomIsClosed);
        return;
    }
    // The exchange lets an invitation's password through once and lowers the flag for the next
    // entry. Otherwise an open room gets an empty password, so one typed earlier for a private
    // room is not sent along.
    if (!std::exchange(roomSelectCheck, false) && !SelectRoomInfo.room_private)
        password.clear();

    GameRoomData& room = MyRoom();
    room.isPlaying = SelectRoomInfo.isUnderWay();
    room.room_id = invite ? roomId : SelectRoomInfo.room_id;
    // An invitation leaves the intrusion setting and the mode in the room data as they were.
    if (!invite) {
        room.intrude = SelectRoomInfo.room_intrude;
        room.room_type = SelectRoomInfo.game_type;
    }
    UIManager::OpenWaiting();
    SendToGameServer(QV_ENTERROOM_REQ, Unused<std::int32_t>(), password, room.room_id);
}

// Dropping the invitation here keeps its flags from applying to the next room the player picks.
void Lobby_WaitingRoomUI::RefuseEntry(TextId title, TextId reason) {
    UIManager::OpenTextUI(title, reason);
    UIManager::CloseWaiting();
    DropInvitation();
    Select(nullptr);
}

void Lobby_WaitingRoomUI::OnClick_MakeRoom() {
    UIManager::OpenUI<Popup_CreateRoomUI>();
}

void Lobby_WaitingRoomUI::OnClick_GoPracticeRoom() {
    // Set before the request goes out; the answer clears it again if the creation fails.
    UIManager::GetUI<Lobby_EnterRoomUI>()->practiceStart = true;
    PracticeRoomCreate();
}

void Lobby_WaitingRoomUI::PracticeRoomCreate() {
    // Bypasses the creation form: a training room for one player, with auto fire on.
    RequestNewRoom({.room_type = static_cast<std::uint8_t>(EGameModeType::MODETYPE_TRAINING),
                    .room_name = std::string(kUnlistedRoomName),
                    .max_count = 1,
                    .autoFire = true});
    UIManager::OpenWaiting();
}

void Lobby_WaitingRoomUI::InviteRoom_ACK(const LobbyTopUI::Invitation& invitation) {
    if (auto* popup = UIManager::OpenUI<Popup_InviteMessageUI>())
        popup->MessageSetting(invitation);
}

// Prepares the entry that GoRoom makes later. If the room has no row, nothing is selected and
// GoRoom will refuse.
void Lobby_WaitingRoomUI::InviteGoRoomInfo(std::uint16_t roomID, std::string roomPassword) {
    roomSelectCheck = true;
    password = std::move(roomPassword);
    Select(RowOf(roomID));
}

// Both flags go together: one guards the password in GoRoom, the other makes the next room list
// follow the invitation.
void Lobby_WaitingRoomUI::DropInvitation() {
    roomSelectCheck = false;
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->inviteGoRoom = false;
}

void Lobby_WaitingRoomUI::reject(bool rejectsInvitations) {
    Game_Optione::instance().rejectInvitationValue.Set(rejectsInvitations ? 1 : 0);
}

void Lobby_WaitingRoomUI::KickedRoomOut() {
    // A player who came by invitation or quick match has never had this screen shown, and a hidden one runs no routine.
    UIManager::instance().StartRoutine(DelayKickMessage());
}

Routine Lobby_WaitingRoomUI::DelayKickMessage() {
    // Lets one frame pass, so the popup opens after the code that handled the kick has finished.
    co_await NextFrame();
    UIManager::OpenUI(eUItype::Popup_ForcedExitMessageUI);
}

} // namespace corvane
