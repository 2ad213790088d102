/*
 * Taps through the client's real screens, from the lobby to the room list and into a room and
 * back. Each step waits for its screen to open or close and then lets the network exchange run, so
 * the next tap meets a settled screen. The lists are read from the widgets on show, whereas
 * serverRoom() gives the servers' view of the same room.
 */
#include "support/room_journey.h"

#include "engine/core/scenes.h"
#include "engine/ui/widgets.h"
#include "lobby/room/player_slot_data.h"
#include "lobby/room/room_rules.h"
#include "lobby/room_list/waiting_room_obj.h"

#include <fmt/format.h>

namespace corvane {

void RoomJourney::OpenRoomList() {
    if (Scenes::current() != "Lobby")
        EnterLobby();
    // With the list already open there is nothing to tap, so callers may ask for it at any point.
    if (IsOpen(kRoomList))
        return;
    Tap("roomListButton");
    Wait(kRoomList);
    Step();
}

void RoomJourney::HostRoom(EGameModeType mode) {
    OpenRoomList();
    Tap("createRoomButton");
    Tap(fmt::format("norGameTypeBtn/mode{}", RoomRules::ItemOfMode(mode)));
    Tap("Popup_CreateRoomUI/createButton");
    Wait(kRoomScreen);
    AwaitStartButton();
}

void RoomJourney::JoinRoom(std::uint16_t roomId) {
    OpenRoomList();
    DoubleTapRoom(roomId);
    Wait(kRoomScreen);
    Exchange();
}

void RoomJourney::LeaveRoom() {
    Tap("exitBtn");
    WaitUntilClosed(kRoomScreen);
    Exchange();
}

void RoomJourney::DoubleTapRoom(std::uint16_t roomId) {
    // Lets pending room news reach the list before the row is looked up.
    Exchange();
    Object& row = RowOf(roomId);
    // Both taps go to the same row, with no step between them that could rebuild the list.
    Tap(row);
    Tap(row);
    Exchange();
}

Object& RoomJourney::RowOf(std::uint16_t roomId) {
    for (WaitingRoomOBJ* row : Shown(kRoomList).GetComponentsInChildren<WaitingRoomOBJ>()) {
        if (row->info.room_id == roomId)
            return row->object();
    }
    // GiveUp does not return, so no value is needed after it.
    GiveUp(fmt::format("room {} is not listed", roomId));
}

std::vector<std::uint16_t> RoomJourney::ListedRooms() {
    std::vector<std::uint16_t> ids;
    for (const WaitingRoomOBJ* row : Shown(kRoomList).GetComponentsInChildren<WaitingRoomOBJ>())
        ids.push_back(row->info.room_id);
    return ids;
}

std::vector<std::string> RoomJourney::ShownMembers() {
    std::vector<std::string> nicknames;
    for (const PlayerSlotData* widget : Shown(kRoomScreen).GetComponentsInChildren<PlayerSlotData>())
        nicknames.push_back(widget->userdata.nickname);
    return nicknames;
}

void RoomJourney::AwaitStartButton() {
    // The change that locks the button must arrive first, or the wait could end on a button that
    // is about to be locked.
    Exchange();
    HurryUntil([] { return Shown<Button>("Lobby_EnterRoomUI/startButton").isOperable(); });
}

void RoomJourney::DismissMessage() {
    Tap("TextUI/okButton");
    WaitUntilClosed("TextUI");
}

server::Room& RoomJourney::serverRoom() {
    server::Room* room = server::RoomOf(standIn.clientPlayer());
    if (!room)
        GiveUp("the client is in no room");
    return *room;
}

} // namespace corvane
