#pragma once

#include "support/lobby_journey.h"
#include "support/puppet_rooms.h"

namespace corvane {

/// A journey that taps its way from the login into the room list and into rooms.
class RoomJourney : public LobbyJourney {
protected:
    static constexpr std::string_view kRoomList = "Lobby_WaitingRoomUI";
    static constexpr std::string_view kRoomScreen = "Lobby_EnterRoomUI";

    // Each of these first goes as far as it needs to.
    void OpenRoomList();
    /// Creates a room of one of the form's five modes, and waits until its start button is free.
    void HostRoom(EGameModeType mode = EGameModeType::MODETYPE_SINGLE);
    /// Enters a public room by a double tap on its row.
    void JoinRoom(std::uint16_t roomId);

    /// By the back button, into the room list.
    void LeaveRoom();
    void DoubleTapRoom(std::uint16_t roomId);
    /// Ends the test when the list does not show the room.
    static Object& RowOf(std::uint16_t roomId);
    /// From the top.
    static std::vector<std::uint16_t> ListedRooms();
    /// Of the members on the room screen, by slot.
    static std::vector<std::string> ShownMembers();

    /// Lets a request, its answer and the request that follows from that go their ways.
    void Exchange() { Step(6); }
    /// The start and join buttons stay locked for a moment after every change.
    void AwaitStartButton();
    void DismissMessage();

    server::Room& serverRoom();
};

} // namespace corvane
