// Players of one channel who search at the same time are put into a room, which starts by itself.

#include "server/feature.h"
#include "server/features/rooms/room.h"

namespace corvane::server {
namespace {

/// Counted from the last arrival, whose room screen needs a moment to open.
constexpr double kSecondsToStart = 3;
constexpr std::size_t kFewestPlayers = 2;
constexpr std::uint8_t kRoomFound = 0;

// Kept per player. It stays set while the player waits for a partner, which is how FindMatch
// discovers that player on a later request.
struct Search {
    bool isRunning = false;
};

// Kept per room, as a time on the server's clock rather than a remaining duration.
struct Countdown {
    double endsAt = 0;
};

// A player outside any channel, or in a clan channel, is told no.
void CheckAvailability(Player& player, Packet&) {
    const Channel* channel = player.channel();
    player.Send(QV_PLATFORM_QUICKMATCH_CHECK_ACK, channel && channel->type != CHANNEL_TYPE::CT_CLAN_CHANNEL);
}

void EndSearch(Player& player) {
    player.state<Search>().isRunning = false;
}

void AnnounceMatch(Room& room, Player& player) {
    EndSearch(player);
    // Each arrival moves the start back: with players coming at 10 and at 12 seconds, the room
    // starts at 15.
    room.state<Countdown>().endsAt = room.server.now() + kSecondsToStart;
    player.Send(QV_GAMEROOM_ID_NOTICE, room.id, room.captain().nickname(), Unused<bool>());
    player.Send(QV_QUICKJOIN_ACK, kRoomFound);
}

Room& OpenRoomFor(Player& captain) {
    Room& room = Rooms::Of(captain.server)
                     .Open(captain, {.room_type = static_cast<std::uint8_t>(EGameModeType::MODETYPE_TEAMSLAYER),
                                     .room_name = "Quick Match",
                                     .max_count = kMaxRoomMembers,
                                     .autoFire = true,
                                     .intrude = true});
    // Set after Open, and from here on ordinary entry is refused while FindMatch offers the room
    // to other searchers.
    room.gathersQuickMatch = true;
    AnnounceMatch(room, captain);
    return room;
}

/// A room that is still gathering, or else a new one around somebody who searches too.
Room* FindMatch(const Player& player) {
    // Gathering rooms come first, so searchers fill one room before another is opened. The second
    // loop has a side effect: it seats the waiting player as captain and announces the match to
    // that player.
    for (Room& room : Rooms::Of(player.server).all()) {
        if (room.gathersQuickMatch && room.channel == player.channel() && !room.isFull())
            return &room;
    }
    for (Player* other : player.server.PlayersIn(player.channel())) {
        if (other != &player && other->state<Search>().isRunning && other->roomId == 0)
            return &OpenRoomFor(*other);
    }
    return nullptr;
}

void StartSearch(Player& player, Packet&) {
    if (!player.channel())
        return;
    Rooms& rooms = Rooms::Of(player.server);
    // Leaving first matters because a searcher is picked as a partner only while in no room.
    rooms.Leave(player);
    // Set before the search for a match, so that with nobody there the player stays findable.
    // AnnounceMatch clears it again.
    player.state<Search>().isRunning = true;
    if (Room* room = FindMatch(player)) {
        rooms.Enter(*room, player);
        AnnounceMatch(*room, player);
    }
}

void StartDueRooms(Server& server) {
    for (Room& room : Rooms::Of(server).all()) {
        // If the others leave, a lone member waits on past the end of the countdown, and the next
        // arrival sets a new one. BeginBattle clears gathersQuickMatch, so a room starts from here
        // only once.
        if (room.gathersQuickMatch && room.members.size() >= kFewestPlayers &&
            server.now() >= room.state<Countdown>().endsAt)
            BeginBattle(room);
    }
}

const Feature kQuickMatch("room quick match", [](Routes& routes) {
    routes.player.On(QV_PLATFORM_QUICKMATCH_CHECK_REQ, CheckAvailability);
    routes.player.On(QV_SEARCHINSERVER_REQ, StartSearch);
    // Room membership handles the same command to take the player out of the room; this handler
    // only ends the search.
    routes.player.On(QV_LEAVEROOM_REQ, [](Player& player, Packet&) { EndSearch(player); });
    routes.leavingChannel.Add(EndSearch);
    routes.tick.Add(StartDueRooms);
});

} // namespace
} // namespace corvane::server
