#pragma once

#include "foundation/records/lobby_user_data.h"
#include "network/wire/room_messages.h"

namespace corvane {

/// What the player wants to see first in the room list. It orders rooms and never hides one.
struct RoomFilter {
    FILTER_GAMEMODE mode = FILTER_GAMEMODE::ALL;
    FILTER_STATE state = FILTER_STATE::ALL;
    FILTER_INTRUSION intrusion = FILTER_INTRUSION::ALL;

    static constexpr int kHighestRank = 7;

    /// The higher, the nearer the top; 0 for a room that stays where it is.
    int RankOf(const Room_Info& room) const;
};

} // namespace corvane
