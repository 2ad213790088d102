#pragma once

#include "server/features/rooms/room.h"
#include "support/puppet.h"

// What puppets do in rooms. A refusal fails the test.

namespace corvane {

/// The room that a test wants; the defaults are those of the form.
struct RoomPlan {
    EGameModeType mode = EGameModeType::MODETYPE_SINGLE;
    std::string name = "Friendly match";
    std::uint8_t capacity = kMaxRoomMembers;
    /// Makes the room private.
    std::string password;
    bool allowsLateJoin = true;
    MAP_INDEX map = MAP_INDEX::MAP_DESERTCAMP;
    /// 0 for the mode's first.
    std::uint8_t condition = 0;
};

/// The new room's id.
std::uint16_t CreateRoom(Puppet& captain, const RoomPlan& plan = {});
void EnterRoom(Puppet& guest, std::uint16_t roomId, const std::string& password = {});
void GetReady(Puppet& guest);

/// Every member is then loading the battle.
void StartBattle(Puppet& captain);

/// Into the running battle of the room that the puppet has entered.
void JoinBattle(Puppet& guest);

/// The servers' side of the puppet's room.
server::Room& RoomOf(Puppet& member);

} // namespace corvane
