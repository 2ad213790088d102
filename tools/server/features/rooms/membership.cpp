// Finding a room, getting in and out of it, and what each member may do there.

#include "server/feature.h"
#include "server/features/rooms/member_record.h"

namespace corvane::server {
namespace {

/// Keeps a full channel's list within one frame.
constexpr std::size_t kMaxNameBytes = 120;

// Opens the answer to a slot request. A refusal is this byte alone, sent to the asker; a change is
// followed by the player's id and the new slot.
constexpr std::uint8_t kSlotTaken = 1;
constexpr std::uint8_t kSlotChanged = 0;

void ListRooms(Player& player, Packet&) {
    std::vector<Room_Info> list;
    for (const Room& room : Rooms::Of(player.server).all()) {
        if (room.channel == player.channel())
            list.push_back(room.info());
    }
    player.Send(QV_ROOMLIST_ACK, Counted<std::uint16_t>(list));
}

// The channel, mode and size are judged before the name, so a request that fails on both counts is
// answered with Refused. An empty name counts as blank, since the search for a non-space finds
// nothing in it. The length is in bytes: 40 characters of three bytes fit, 41 do not.
CreateRoomResult Judge(const Player& player, const CreateRoomRequest& request) {
    if (!player.channel() || !IsPlayable(static_cast<EGameModeType>(request.room_type)) || request.max_count == 0 ||
        request.max_count > kMaxRoomMembers)
        return CreateRoomResult::Refused;
    const bool isBlank = request.room_name.find_first_not_of(' ') == std::string::npos;
    return isBlank || request.room_name.size() > kMaxNameBytes ? CreateRoomResult::BadName : CreateRoomResult::Created;
}

void CreateRoom(Player& player, Packet& packet) {
    const auto request = packet.Read<CreateRoomRequest>();
    const CreateRoomResult result = Judge(player, request);
    // Open runs only after a good verdict, so a refused request leaves the player in the present
    // room. The id is then 0, which NextId gives to no room.
    const int id = result == CreateRoomResult::Created ? Rooms::Of(player.server).Open(player, request).id : 0;
    player.Send(QV_CREATEROOM_ACK, U8(result), U16(id));
}

// The first failed check decides the error. A room of another channel, or one with the unlisted
// name, is reported as not existing, and a kicked account is told so before its password is looked
// at.
EnterRoom_Error JudgeEntry(Player& player, const Room* room, std::string_view password) {
    using enum EnterRoom_Error;
    if (!player.account.mainCharacter())
        return ERR_DEFAULT_CHARACTER;
    if (!room || room->channel != player.channel() || room->name == kUnlistedRoomName)
        return ERR_NOT_EXIST_ROOM;
    if (room->kickedAccounts.contains(player.account.usn))
        return ERR_KICKEDUSER;
    if (room->password && *room->password != password)
        return ERR_INVALID_PASSWORD;
    if (room->isFull())
        return ERR_BEOVERSTAFFED;
    // A room that gathers a quick match takes players only through the search, which calls Enter
    // without this check. Once a battle is loading or running, the room must allow late joining.
    if (room->gathersQuickMatch || (room->status != RoomStatus::Waiting && !room->allowsLateJoin))
        return ERR_ISGAMING;
    return SUCCESS_ENTER_ROOM;
}

void EnterRoom(Player& player, Packet& packet) {
    const auto [unused, password, id] = packet.Read<std::int32_t, std::string, std::uint16_t>();
    Rooms& rooms = Rooms::Of(player.server);
    // A client that asks to enter believes itself outside, and goes on believing so when refused.
    rooms.Leave(player);
    // The lookup has to follow Leave, which removes a room when its last member goes. A lone
    // member who asks for that same room therefore gets ERR_NOT_EXIST_ROOM, where an earlier
    // pointer would dangle.
    Room* room = rooms.Find(id);
    const EnterRoom_Error result = JudgeEntry(player, room, password);
    if (result == EnterRoom_Error::SUCCESS_ENTER_ROOM)
        rooms.Enter(*room, player);
    player.Send(QV_ENTERROOM_ACK, Unused<std::int32_t>(), U8(result), Unused<std::int32_t>());
}

void ListMembers(Player& player, Packet&) {
    const Room* room = RoomOf(player);
    if (!room) {
        // Kicked on the way back from a battle: this has the client forget the room.
        player.Send(QV_LEAVEROOM_ACK);
        return;
    }
    PacketWriter entries;
    for (const Member& member : room->members) {
        const QV_GAMEROOM_USERINFO record = RecordOf(*room, member);
        entries.Write(MemberForms::ListEntry(record));
    }
    player.Send(QV_USERLISTINROOM_ACK, U8(room->members.size()), entries.bytes(), U8(room->mode), room->condition,
                room->autoFire, Unused<bool>(), room->allowsLateJoin, U8(room->map), room->swapsTeams);
    // A player who entered after loading began missed the notice that SetStatus sent, so it is
    // repeated with the list.
    if (room->status == RoomStatus::Loading)
        player.Send(QV_GAMEROOMSTATUS_NOTICE, U8(room->status));
}

// The answer goes out even when the player was in no room, where Leave does nothing.
void LeaveRoom(Player& player, Packet&) {
    Rooms::Of(player.server).Leave(player);
    player.Send(QV_LEAVEROOM_ACK);
}

void ChangeState(Player& player, Packet& packet) {
    StatusType state{};
    // The two leading bytes are read only to get past them; the state is the third.
    packet.Read(Unused<std::uint8_t, 2>(), U8(state));
    Member* member = MemberOf(player);
    // The state is a raw byte from the client, so values above the last accepted one are dropped
    // here. A fighter's state belongs to Enlist and EndBattle and cannot be changed by request.
    if (!member || member->isFighting || state > StatusType::Other)
        return;
    member->state = state;
    player.Send(QV_GAMEREADY_ACK, Unused<std::uint8_t, 2>(), U8(state), Unused<std::uint8_t>());
    for (const Member& other : RoomOf(player)->members) {
        // The sender has its own answer already, in a different layout, and fighters are left out.
        if (&other != member && !other.isFighting)
            other.player->Send(QV_GAMEREADY_NOTICE, player.id, U8(state));
    }
}

void ChangeSlot(Player& player, Packet& packet) {
    const auto slot = packet.Read<std::uint8_t>();
    Member* member = MemberOf(player);
    // The player's own slot counts as taken too, so asking for the present slot is refused, as is
    // a number at or above the capacity.
    if (!member || member->isFighting || !RoomOf(player)->IsSlotFree(slot)) {
        player.Send(QV_USERLOCATION_ACK, kSlotTaken);
        return;
    }
    member->slot = slot;
    RoomOf(player)->TellWaiting(QV_USERLOCATION_ACK, kSlotChanged, player.id, slot);
}

void Invite(Player& player, Packet& packet) {
    const auto [id, message] = packet.Read<std::uint16_t, std::string>();
    const Room* room = RoomOf(player);
    Player* guest = player.server.FindPlayer(id);
    // The guest must share the room's channel, or JudgeEntry would turn the guest away.
    if (!room || !guest || guest == &player || guest->channel() != room->channel)
        return;
    // The password travels with the invitation because JudgeEntry asks it of invited players as
    // well. A room without one sends an empty string.
    guest->Send(QV_INVITATION_ACK, room->id, player.nickname(), Unused<std::string>(), message,
                room->password.value_or(""), U8(room->mode), room->condition, U8(room->map), Unused<std::uint8_t>(),
                room->allowsLateJoin, Unused<bool>());
}

const Feature kMembership("room membership", [](Routes& routes) {
    routes.player.On(QV_ROOMLIST_REQ, ListRooms);
    routes.player.On(QV_CREATEROOM_REQ, CreateRoom);
    routes.player.On(QV_ENTERROOM_REQ, EnterRoom);
    routes.player.On(QV_USERLISTINROOM_REQ, ListMembers);
    routes.player.On(QV_LEAVEROOM_REQ, LeaveRoom);
    routes.player.On(QV_GAMEREADY_REQ, ChangeState);
    routes.player.On(QV_USERLOCATION_REQ, ChangeSlot);
    routes.player.On(QV_INVITATION_REQ, Invite);
    routes.player.On(QV_ENTERFORCESETTING_REQ,
                     [](Player& player, Packet&) { player.Send(QV_ENTERFORCESETTING_ACK, Unused<std::uint8_t>()); });
    routes.player.On(QV_LEAVEFORCESETTING_REQ, [](Player&, Packet&) {});
    // A room belongs to one channel, so leaving the channel also means leaving the room.
    routes.leavingChannel.Add([](Player& player) { Rooms::Of(player.server).Leave(player); });
});

} // namespace
} // namespace corvane::server
