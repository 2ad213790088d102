// What only the captain of a waiting room may do.

#include "server/feature.h"
#include "server/features/rooms/room.h"

namespace corvane::server {
namespace {

void ChangeMap(Room& room, Packet& packet) {
    const auto map = packet.Read<std::uint8_t>();
    // Zero is dropped without an answer, and the room keeps its map.
    if (map == 0)
        return;
    room.map = static_cast<MAP_INDEX>(map);
    // Also when it is the same map: the notice redraws the mission text after a change of mode.
    room.TellMembers(QV_CHANGEMAP_NOTICE, map);
}

void ChangeMode(Room& room, Packet& packet) {
    const auto mode = static_cast<EGameModeType>(packet.Read<std::uint8_t>());
    if (!IsPlayable(mode))
        return;
    // SetMode also puts the victory condition back to the first one of the new mode, which is why
    // the condition is sent to the members along with the mode.
    room.SetMode(mode);
    room.TellMembers(QV_CHANGEGAMETYPE_ACK, U8(mode));
    room.TellMembers(QV_CHANGEVICTORYCONDITION_ACK, room.condition);
    room.TellChannel(QV_CHANGEROOMTYPE_NOTICE, room.id, U8(mode), Unused<std::uint8_t>());
}

void ChangeCondition(Room& room, Packet& packet) {
    const auto condition = packet.Read<std::uint8_t>();
    if (condition == 0)
        return;
    room.condition = condition;
    room.TellMembers(QV_CHANGEVICTORYCONDITION_ACK, condition);
}

// One body for the on/off options: the member pointer picks the field of Room, and the two command
// ids pick the message for the members and the one for the channel's room list.
template <bool Room::*Option, CommandId Answer, CommandId ListNotice>
void Switch(Room& room, Packet& packet) {
    room.*Option = packet.Read<bool>();
    room.TellMembers(Answer, room.*Option);
    room.TellChannel(ListNotice, room.id, room.*Option);
}

void SwapSides(Room& room, Packet&) {
    PacketWriter slots;
    for (Member& member : room.members) {
        // Flipping the lowest bit pairs 0 with 1, 2 with 3 and so on, so two members cannot land
        // on one slot. With a capacity of 7, slot 6 would become 7, which does not exist, and that
        // member stays put.
        const auto opposite = static_cast<std::uint8_t>(member.slot ^ 1);
        if (opposite < room.capacity)
            member.slot = opposite;
        slots.Write(member.id(), member.slot);
    }
    room.TellMembers(QV_PLATFORM_CLAN_TEAMALL_CHANGE_NOTICE, U32(room.members.size()), slots.bytes());
}

void Kick(Room& room, Packet& packet) {
    const Member* member = room.FindMember(packet.Read<std::uint16_t>());
    if (!member || member->player == &room.captain())
        return;
    // Leave erases the entry that member points to, so the player is taken from it beforehand.
    Player& target = *member->player;
    // Kept by account, and JudgeEntry looks it up there, so the account stays shut out for as long
    // as this room exists.
    room.kickedAccounts.insert(target.account.usn);
    Rooms::Of(room.server).Leave(target);
    target.Send(QV_FORCEDLEAVEROOM_ACK);
}

const Feature kCaptain("room captain", [](Routes& routes) {
    // Wraps a change in the checks that they share: the sender is in a room, is its captain, and
    // the room is waiting. Other requests are dropped unanswered. The inner lambda copies the
    // function pointer because it outlives this call.
    const auto on = [&](CommandId command, void (*change)(Room&, Packet&)) {
        routes.player.On(command, [change](Player& player, Packet& packet) {
            Room* room = RoomOf(player);
            if (room && &room->captain() == &player && room->status == RoomStatus::Waiting)
                change(*room, packet);
        });
    };
    on(QV_CHANGEGAMEMAP_REQ, ChangeMap);
    on(QV_CHANGEGAMETYPE_REQ, ChangeMode);
    on(QV_CHANGEVICTORYCONDITION_REQ, ChangeCondition);
    on(QV_CHANGETHIRDVIEW_REQ, Switch<&Room::autoFire, QV_CHANGETHIRDVIEW_ACK, QV_PLATFORM_CHANGETHIRDVIEW_NOTICE>);
    on(QV_CHANGEINTRUDE_REQ, Switch<&Room::allowsLateJoin, QV_CHANGEINTRUDE_ACK, QV_CHANGEINTRUDE_NOTICE>);
    on(QV_CHANGETEAMSWAP_REQ, Switch<&Room::swapsTeams, QV_CHANGETEAMSWAP_ACK, QV_CHANGETEAMSWAP_NOTICE>);
    on(QV_PLATFORM_CLAN_TEAMALL_CHANGE_REQ, SwapSides);
    on(QV_FORCEDLEAVEROOM_REQ, Kick);
});

} // namespace
} // namespace corvane::server
