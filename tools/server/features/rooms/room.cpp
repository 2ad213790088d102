/*
 * Keeps the open rooms and moves players in and out of them, telling the room and its channel of
 * each step. A player holds just a room id, with 0 for none, and RoomOf and MemberOf look the rest
 * up from it. Seat and Leave change that id together with the member list, and the two must stay
 * in step. Open and Enter both begin with Leave, so a player is in one room at most. Leave also
 * settles what a departure causes: a new captain, the end of a battle without fighters, the
 * removal of an empty room.
 */
#include "server/features/rooms/room.h"

#include "battle/battle_modes.h"
#include "network/wire/commands.h"
#include "server/features/rooms/member_record.h"

namespace corvane::server {
namespace {

// The condition that SetMode gives a new mode; the next one is for the kill-point modes.
constexpr std::uint8_t kFirstCondition = 5;
constexpr std::uint8_t kFirstPointCondition = 100;

/// Even and odd slots are the two teams: the lowest free one of the smaller team.
std::uint8_t SlotForNewcomer(const Room& room) {
    const auto odd = std::ranges::count_if(room.members, [](const Member& member) { return member.slot % 2 == 1; });
    // With members on slots 0, 2 and 1, odd is 1 and 2 is less than 3, so the odd side is smaller
    // and the newcomer gets slot 3. Equal teams give the even side.
    const int smallerSide = 2 * odd < std::ssize(room.members) ? 1 : 0;
    // The other side is tried as well, in case the smaller one has no free slot.
    for (const int side : {smallerSide, 1 - smallerSide}) {
        for (auto slot = static_cast<std::uint8_t>(side); slot < room.capacity; slot += 2) {
            if (room.IsSlotFree(slot))
                return slot;
        }
    }
    // Reached only when no slot is free. JudgeEntry and FindMatch pass over full rooms before
    // Enter is called.
    return 0;
}

void AnnounceCount(const Room& room) {
    room.TellChannel(QV_CHANGEROOMCOUNT_NOTICE, U8(room.members.size()), room.id);
}

void AnnounceCaptain(const Room& room) {
    const Player& captain = room.captain();
    room.TellMembers(QV_CHANGEORDER_NOTICE, captain.id, Unused<bool>());
    room.TellChannel(QV_CHANGEROOMORDER_NOTICE, room.id, captain.nickname(), captain.account.nicknameColor,
                     Unused<std::uint8_t>(), Unused<std::int32_t>());
}

} // namespace

Member* Room::FindMember(std::uint16_t userId) {
    const auto found = std::ranges::find(members, userId, &Member::id);
    return found == members.end() ? nullptr : &*found;
}

bool Room::IsSlotFree(std::uint8_t slot) const {
    return slot < capacity && std::ranges::count(members, slot, &Member::slot) == 0;
}

// Changing the mode discards the condition chosen before, so a caller with members in the room has
// to send them both values.
void Room::SetMode(EGameModeType newMode) {
    mode = newMode;
    condition = IsKillPointMode(mode) ? kFirstPointCondition : kFirstCondition;
}

// Reads the captain, so the room needs a member by then.
Room_Info Room::info() const {
    const Account& account = captain().account;
    return {.room_id = id,
            .game_type = static_cast<std::uint8_t>(mode),
            .room_name = name,
            .captain = account.nickname,
            .color_captain = account.nicknameColor,
            .currentuser_count = static_cast<std::uint8_t>(members.size()),
            .maxuser_count = capacity,
            .room_private = password.has_value(),
            .room_status = static_cast<std::uint8_t>(status),
            .room_intrude = allowsLateJoin,
            .room_teamswap = swapsTeams,
            .captain_emblem_id = account.mainEmblem,
            .captain_title_id = account.mainTitle,
            .autoFire = autoFire};
}

Room* Rooms::Find(std::uint16_t id) {
    const auto found = std::ranges::find(rooms_, id, &Room::id);
    return found == rooms_.end() ? nullptr : &*found;
}

Room& Rooms::Open(Player& captain, const CreateRoomRequest& request) {
    // The captain may still be in another room, which this can remove, so it comes before the new
    // room is added.
    Leave(captain);
    Room& room = rooms_.emplace_back(captain.server, captain.channel(), NextId());
    room.name = request.room_name;
    room.capacity = request.max_count;
    if (request.private_status)
        room.password = request.room_password;
    room.SetMode(static_cast<EGameModeType>(request.room_type));
    room.autoFire = request.autoFire;
    room.allowsLateJoin = request.intrude;
    room.swapsTeams = request.team_swap;
    // Must come before the notice, because info() reads the captain's account.
    Seat(room, captain);
    room.TellChannel(QV_CREATEROOM_NOTICE, room.info());
    return room;
}

void Rooms::Enter(Room& room, Player& player) {
    Leave(player);
    Seat(room, player);
    // Seat has just added the newcomer at the end, so back() is that member.
    const QV_GAMEROOM_USERINFO record = RecordOf(room, room.members.back());
    // Fighters hear of a member only when that member joins them.
    for (const Member& other : room.members) {
        if (!other.isFighting && other.player != &player)
            other.player->Send(QV_ENTERROOM_NOTICE, MemberForms::EnterNotice(record));
    }
    AnnounceCount(room);
}

void Rooms::Leave(Player& player) {
    Room* room = RoomOf(player);
    if (!room)
        return;
    // Both facts have to be read before the member is erased, as they can no longer be found
    // afterwards.
    const bool wasCaptain = &room->captain() == &player;
    const bool wasFighting = MemberOf(player)->isFighting;
    std::erase_if(room->members, [&](const Member& member) { return member.player == &player; });
    // Cleared before the notices, since the one to the channel sends this very field: 0 tells that
    // the player is in no room now.
    player.roomId = 0;

    room->TellWaiting(QV_LEAVEROOM_NOTICE, player.id);
    room->TellChannel(QV_CHANGEUSERLOCATION_NOTICE, player.id, player.roomId);
    if (wasFighting)
        room->TellFighters(QV_LEAVEGAME_NOTICE, player.id);
    if (wasCaptain && !room->members.empty())
        AnnounceCaptain(*room);
    // Raised before the battle may end below, so listeners hear of the departure ahead of
    // battleEnded.
    if (wasFighting)
        fighterLeft.Raise(*room, player.id);
    // Also true for a room that has just become empty, so its battle ends properly before the room
    // goes. In a waiting room EndBattle returns at once.
    if (std::ranges::none_of(room->members, &Member::isFighting))
        EndBattle(*room);

    if (room->members.empty()) {
        room->TellChannel(QV_DELETEROOM_NOTICE, room->id);
        // Compared by address, which removes exactly this room. The pointer must not be used after
        // this line.
        rooms_.remove_if([&](const Room& other) { return &other == room; });
    } else {
        AnnounceCount(*room);
    }
}

// Passes over 0, which stands for no room, and over ids still in use, which matters once the
// counter has wrapped round.
std::uint16_t Rooms::NextId() {
    do {
        ++lastId_;
    } while (lastId_ == 0 || Find(lastId_));
    return lastId_;
}

void Rooms::Seat(Room& room, Player& player) {
    // The slot is worked out before the newcomer is added, so only the present members count.
    room.members.push_back({.player = &player, .slot = SlotForNewcomer(room)});
    player.roomId = room.id;
    room.TellChannel(QV_CHANGEUSERLOCATION_NOTICE, player.id, room.id);
}

// Gives null for a player outside, because no room has the id 0. The pointer is good only until
// the room is removed, which Leave may do.
Room* RoomOf(const Player& player) {
    return Rooms::Of(player.server).Find(player.roomId);
}

Member* MemberOf(const Player& player) {
    Room* room = RoomOf(player);
    return room ? room->FindMember(player.id) : nullptr;
}

// Judge and ChangeMode cast a raw byte from the client to the enum, so the value may match no mode
// at all. Whatever is not in this list is refused.
bool IsPlayable(EGameModeType mode) {
    using enum EGameModeType;
    // The clan modes: sniper rifles hurt nobody in the no-sniper mode (battle/combat.cpp), and a ladder battle moves
    // the clans' points (clans/clans.cpp).
    constexpr EGameModeType kModes[] = {
        MODETYPE_SINGLE,      MODETYPE_TEAM,   MODETYPE_CLAN,     MODETYPE_CLAN_SNIPERX, MODETYPE_TRAINING,
        MODETYPE_CLAN_LADDER, MODETYPE_SNIPER, MODETYPE_TUTORIAL, MODETYPE_TEAMSLAYER,   MODETYPE_EVENT};
    return std::ranges::count(kModes, mode) > 0;
}

} // namespace corvane::server
