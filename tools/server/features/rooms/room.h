#pragma once

#include "foundation/records/game_enums.h"
#include "network/wire/room_messages.h"
#include "network/wire/status_type.h"
#include "server/core/server.h"

#include <list>
#include <set>

namespace corvane::server {

/// A player's place in a room. It ends before the player does.
struct Member {
    Player* player = nullptr;
    std::uint8_t slot = 0;
    StatusType state = StatusType::None;
    /// Was sent into the room's current battle; the others wait on the room screen.
    bool isFighting = false;

    std::uint16_t id() const { return player->id; }
};

/// One room of a channel. It ends with its last member: keep its id, or keep your data in its `state<T>()`.
class Room : public StateBag {
public:
    Room(Server& owner, const Channel* where, std::uint16_t roomId) : server(owner), channel(where), id(roomId) {}

    Member* FindMember(std::uint16_t userId);
    bool isFull() const { return members.size() >= capacity; }
    bool IsSlotFree(std::uint8_t slot) const;

    /// The member who has been in the room the longest.
    Player& captain() const { return *members.front().player; }

    /// Also sets the mode's first victory condition.
    void SetMode(EGameModeType newMode);

    /// How the channel's list shows it.
    Room_Info info() const;

    template <class... Fields>
    void TellMembers(CommandId command, const Fields&... fields) const {
        for (const Member& member : members)
            member.player->Send(command, fields...);
    }

    template <class... Fields>
    void TellFighters(CommandId command, const Fields&... fields) const {
        for (const Member& member : members) {
            if (member.isFighting)
                member.player->Send(command, fields...);
        }
    }

    template <class... Fields>
    void TellWaiting(CommandId command, const Fields&... fields) const {
        for (const Member& member : members) {
            if (!member.isFighting)
                member.player->Send(command, fields...);
        }
    }

    /// Whoever is outside the lobby drops these, and asks for the whole list on return.
    template <class... Fields>
    void TellChannel(CommandId command, const Fields&... fields) const {
        for (Player* player : server.PlayersIn(channel))
            player->Send(command, fields...);
    }

    Server& server;
    const Channel* const channel;
    /// Unique on all servers.
    const std::uint16_t id;

    std::string name;
    std::uint8_t capacity = kMaxRoomMembers;
    /// Nothing for a public room.
    std::optional<std::string> password;
    EGameModeType mode = EGameModeType::MODETYPE_SINGLE;
    /// What wins: kills, rounds or points, by mode.
    std::uint8_t condition = 0;
    MAP_INDEX map = MAP_INDEX::MAP_DESERTCAMP;
    bool autoFire = false;
    bool allowsLateJoin = false;
    bool swapsTeams = false;

    RoomStatus status = RoomStatus::Waiting;
    /// In the order of their arrival.
    std::vector<Member> members;
    std::set<std::int32_t> kickedAccounts;
    /// Fills with quick-match players only, and starts by itself.
    bool gathersQuickMatch = false;
};

/// All rooms of all channels, and the hooks through which the battle server takes over. Add to those in
/// `routes.started`.
class Rooms {
public:
    static Rooms& Of(Server& server) { return server.state<Rooms>(); }

    Room* Find(std::uint16_t id);
    std::list<Room>& all() { return rooms_; }

    /// Opens a room with that player as its captain, and lists it.
    Room& Open(Player& captain, const CreateRoomRequest& request);
    /// The room must not be full.
    void Enter(Room& room, Player& player);
    /// Does nothing outside a room. It hands on the captaincy, ends a battle that nobody is left to fight and closes
    /// an empty room.
    void Leave(Player& player);

    /// Every member has been told to load the battle.
    Hook<Room&> battleBegan;
    /// One more member has been told to load it, and the fighters have that member's data.
    Hook<Room&, Member&> joinedLate;
    /// The fighter of that id is no longer a member, and the others know. The room may be empty.
    Hook<Room&, std::uint16_t> fighterLeft;
    Hook<Room&> battleEnded;

private:
    std::uint16_t NextId();
    void Seat(Room& room, Player& player);

    std::list<Room> rooms_;
    std::uint16_t lastId_ = 0;
};

/// Nothing outside a room.
Room* RoomOf(const Player& player);
Member* MemberOf(const Player& player);

/// Whether a room can be played in that mode.
bool IsPlayable(EGameModeType mode);

/// Sends every member into the battle.
void BeginBattle(Room& room);
/// Loading is over: the room shows as playing and takes late joiners.
void MarkBattleRunning(Room& room);
/// Tells every member that the battle is over and lets the room wait again. Does nothing without a battle.
void EndBattle(Room& room);

} // namespace corvane::server
