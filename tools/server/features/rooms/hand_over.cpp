// The way from a room into its battle, and back.

#include "battle/battle_modes.h"
#include "server/feature.h"
#include "server/features/rooms/member_record.h"

namespace corvane::server {
namespace {

// The numbers go to the client as they are, in the second field of the answer to a start request.
enum class StartRefusal : std::uint8_t { NotCaptain = 0, NotAllReady = 1, AlreadyStarted = 2, TooFewPlayers = 4 };

void SetStatus(Room& room, RoomStatus status) {
    room.status = status;
    room.TellChannel(QV_CHANGEROOMSTATUS_NOTICE, room.id, U8(status));
    // The return to Waiting is left out here because EndBattle follows it with its own messages to
    // the members.
    if (status != RoomStatus::Waiting)
        room.TellWaiting(QV_GAMEROOMSTATUS_NOTICE, U8(status));
}

// Has to come before OrderLoading, which sends the data of fighting members only. The notices held
// here are let go in NoteReturnToLobby, once the player is no longer fighting.
void Enlist(Member& member) {
    member.isFighting = true;
    member.state = StatusType::Ingame;
    member.player->HoldNotices();
}

// Sends the receiver the data of each fighter, the receiver included, before the message that
// starts the loading.
void OrderLoading(const Room& room, Player& player) {
    for (const Member& member : room.members) {
        if (member.isFighting)
            SendBattleData(player, RecordOf(room, member));
    }
    const Endpoint battleServer = room.server.battle().address();
    const auto keys = Unused<std::uint32_t, 2>();
    const auto eventBonus = Fields(Unused<bool>(), Unused<std::int32_t, 2>(), Unused<bool, 2>());
    player.Send(QV_USERREADY_NOTICE, U8(room.map), U8(room.mode), Unused<std::uint8_t>(), room.condition, room.autoFire,
                Unused<bool>(), keys, eventBonus, room.swapsTeams, battleServer.address, battleServer.port);
    player.Send(QV_DATALOADINGSTART, room.id, Unused<std::uint8_t>());
}

// The first failed check decides the answer. The captain's own state is not looked at, and a
// captain alone may start only an offline mode.
std::optional<StartRefusal> JudgeStart(const Room* room, const Player& player) {
    if (!room || &room->captain() != &player)
        return StartRefusal::NotCaptain;
    if (room->status != RoomStatus::Waiting)
        return StartRefusal::AlreadyStarted;
    if (room->members.size() == 1 && !IsOfflineMode(room->mode))
        return StartRefusal::TooFewPlayers;
    for (const Member& member : room->members) {
        if (member.player != &player && member.state != StatusType::Ready)
            return StartRefusal::NotAllReady;
    }
    return std::nullopt;
}

void Start(Player& player, Packet&) {
    Room* room = RoomOf(player);
    const std::optional<StartRefusal> refusal = JudgeStart(room, player);
    // On success the second field is 0, the same number as NotCaptain, so it has a meaning only
    // when the first field is false.
    player.Send(QV_GAMESTART_ACK, !refusal, U8(refusal.value_or(StartRefusal{})));
    if (!refusal)
        BeginBattle(*room);
}

void JoinLate(Player& player, Packet&) {
    Room* room = RoomOf(player);
    Member* member = MemberOf(player);
    // A member is found only through a room, so testing it first also covers a missing room before
    // room is used.
    if (!member || member->isFighting || room->status != RoomStatus::Playing || !room->allowsLateJoin) {
        player.Send(QV_INTRUSIONMODE_ACK, U8(IntrusionResult::Refused));
        return;
    }
    // The record and the loop come before Enlist: the fighters get the state the member had in the
    // room, and the newcomer is not yet among them. Its own data reaches it through OrderLoading.
    const QV_GAMEROOM_USERINFO record = RecordOf(*room, *member);
    for (const Member& other : room->members) {
        if (other.isFighting) {
            other.player->Send(QV_ENTERROOM_NOTICE, MemberForms::EnterNotice(record));
            SendBattleData(*other.player, record);
        }
    }
    Enlist(*member);
    room->TellWaiting(QV_GAMEREADY_NOTICE, player.id, U8(member->state));
    player.Send(QV_INTRUSIONMODE_ACK, U8(IntrusionResult::Accepted));
    OrderLoading(*room, player);
    Rooms::Of(player.server).joinedLate.Raise(*room, *member);
}

/// The channel's user list is the first thing that a newly loaded lobby asks for.
void NoteReturnToLobby(Player& player, Packet&) {
    // EndBattle clears isFighting, so the member has to be looked up and tested after it. In an
    // offline mode the held notices are thus released by this same request.
    if (Room* room = RoomOf(player); room && IsOfflineMode(room->mode))
        EndBattle(*room);
    const Member* member = MemberOf(player);
    if (!member || !member->isFighting)
        player.ReleaseNotices();
}

void ConfirmReturnToRoom(Player& player, Packet&) {
    const Room* room = RoomOf(player);
    if (room && room->status == RoomStatus::Waiting)
        player.Send(QV_GAMEEND_ACK);
}

const Feature kHandOver("room hand-over", [](Routes& routes) {
    routes.player.On(QV_GAMESTART_REQ, Start);
    routes.player.On(QV_INTRUSIONMODE_REQ, JoinLate);
    routes.player.On(QV_EXITGAME_REQ, [](Player& player, Packet&) { Rooms::Of(player.server).Leave(player); });
    routes.player.On(QV_USERLISTINCHANNEL_REQ, NoteReturnToLobby);
    routes.player.On(QV_ENDCLIENTLOADING_REQ, ConfirmReturnToRoom);
});

} // namespace

// All members are enlisted before the first is told to load, or the early ones would miss the data
// of those behind them. Clearing gathersQuickMatch keeps the quick match from filling or starting
// the room again.
void BeginBattle(Room& room) {
    room.gathersQuickMatch = false;
    for (Member& member : room.members)
        Enlist(member);
    SetStatus(room, RoomStatus::Loading);
    for (const Member& member : room.members)
        OrderLoading(room, *member.player);
    Rooms::Of(room.server).battleBegan.Raise(room);
}

// Only a loading room moves on, so a repeated call sends nothing, and a room whose battle has
// already ended stays waiting.
void MarkBattleRunning(Room& room) {
    if (room.status == RoomStatus::Loading)
        SetStatus(room, RoomStatus::Playing);
}

// Does nothing in a waiting room, which Leave relies on: it calls this whenever nobody in the room
// is fighting.
void EndBattle(Room& room) {
    if (room.status == RoomStatus::Waiting)
        return;
    PacketWriter states;
    for (Member& member : room.members) {
        // Those who fought must get ready anew, while a member who stayed in the room keeps a
        // Ready given meanwhile. The list that goes out holds both kinds.
        if (std::exchange(member.isFighting, false))
            member.state = StatusType::None;
        states.Write(member.id(), U8(member.state));
    }
    SetStatus(room, RoomStatus::Waiting);
    room.TellMembers(QV_ALLUSERSTATE_NOTICE, U8(room.members.size()), states.bytes());
    room.TellMembers(QV_GAMEEND_ACK);
    Rooms::Of(room.server).battleEnded.Raise(room);
}

} // namespace corvane::server
