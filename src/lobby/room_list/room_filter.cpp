/*
 * Ranks a room by how well it fits the player's filter, as a sum of weights for mode, state and
 * intrusion. With mode and intrusion matching but not state, the rank is 4 + 1 = 5, above the 2 +
 * 1 = 3 of a room that misses the mode.
 */
#include "lobby/room_list/room_filter.h"

namespace corvane {
namespace {

// Each match outweighs all those below it.
constexpr int kModeMatch = 4;
constexpr int kStateMatch = 2;
constexpr int kIntrusionMatch = 1;

bool Matches(FILTER_STATE wanted, RoomStatus status) {
    switch (wanted) {
    case FILTER_STATE::WAITING: return status == RoomStatus::Waiting;
    case FILTER_STATE::PLAYING: return status == RoomStatus::Playing;
    case FILTER_STATE::LOADING: return status == RoomStatus::Loading;
    default: return false;
    }
}

} // namespace

int RoomFilter::RankOf(const Room_Info& room) const {
    const bool hasMode = mode != FILTER_GAMEMODE::ALL && static_cast<int>(mode) == room.game_type;
    const bool hasIntrusion =
        intrusion == (room.room_intrude ? FILTER_INTRUSION::POSSIBLE : FILTER_INTRUSION::IMPOSSIBLE);
    const bool usesAllThree =
        mode != FILTER_GAMEMODE::ALL && state != FILTER_STATE::ALL && intrusion != FILTER_INTRUSION::ALL;
    // With all three filters set, a room of another mode gets 0 even if it matches the other two.
    if (usesAllThree && !hasMode)
        return 0;
    return (hasMode ? kModeMatch : 0) + (Matches(state, room.status()) ? kStateMatch : 0) +
           (hasIntrusion ? kIntrusionMatch : 0);
}

} // namespace corvane
