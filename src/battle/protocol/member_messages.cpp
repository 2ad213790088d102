// The notices that keep the room's member table current during a battle.

#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/network_ingame.h"
#include "foundation/records/user_info.h"
#include "network/wire/packet.h"
#include "network/wire/room_messages.h"

namespace corvane::inline Tavo {
namespace {

RoomMemberTable& Members() {
    return MyRoom().room_userdata;
}

} // namespace

void InGameReceive::GameServer_EnterRoom_Notice(Packet& packet) {
    // Here the country comes before the rainbow type; in the lobby it comes after.
    QV_GAMEROOM_USERINFO member;
    // The fields are taken from the packet in the order of these arguments, so the list is the
    // message's layout. Moving one argument would misread the fields that follow it.
    packet.Read(member.id, member.nickname, member.pos, MemberForms::Record(member), MemberForms::Decoration(member),
                member.nCode, member.rainbow_type, RainbowPairs(member));
    // The whole record is replaced. If the id is already in the table, fields that the notice does
    // not carry take the fresh record's values instead of keeping the old ones.
    Members()[member.id] = member;
}

void InGameReceive::GameServer_LeaveRoom_Notice(Packet& packet) {
    const auto id = packet.Read<std::uint16_t>();
    // The member is erased before the event is raised, so listeners already see the table without
    // him. A member who has no character in the battle is still erased, but raises no event.
    Members().erase(id);
    if (Character* leaver = Find(id))
        ExitPlayerEvent.Raise(*leaver);
}

void InGameReceive::GameServer_LeaveGame_Notice(Packet& packet) {
    GameServer_LeaveRoom_Notice(packet);
}

void InGameReceive::GameServer_ChangeOrder_Notice_Ingame(Packet& packet) {
    const auto [captainId, isVipRoom] = packet.Read<std::uint16_t, bool>();
    // The mark is recomputed for the whole table, which also takes it from the previous captain.
    // The VIP flag is written to the new captain's record alone; the other records keep theirs.
    for (auto& [id, member] : Members()) {
        member.captain = id == captainId;
        if (member.captain)
            member.team_viproom = isVipRoom;
    }
    CaptainChangeEvent.Raise(captainId);
}

void InGameReceive::AllUserState_Notice(Packet& packet) {
    // A count byte comes first, then that many pairs. Both values of a pair are read before the
    // lookup, so an unknown id is skipped without shifting the pairs behind it.
    packet.Repeat(packet.Read<std::uint8_t>(), [&] {
        const auto [id, state] = packet.Read<std::uint16_t, std::uint8_t>();
        if (QV_GAMEROOM_USERINFO* member = Members().Find(id))
            member->ready = state;
    });
}

void InGameReceive::GameServer_IntrusionUserSerial_Notice(Packet& packet) {
    const auto [id, slot] = packet.Read<std::uint16_t, std::uint8_t>();
    if (QV_GAMEROOM_USERINFO* member = Members().Find(id))
        member->pos = slot;
    // Raised after the slot is stored, and also when the table has no such member.
    IntrusionPlayerEvent.Raise(id);
}

void Network_Ingame::GameServer_GameReady_Notice(Packet& packet) {
    const auto [id, state] = packet.Read<std::uint16_t, std::uint8_t>();
    Members()[id].ready = state;
}

void Network_Ingame::GameServer_UserDBInfo_Notice(Packet& packet) {
    ReadMemberAccount(packet, Members());
}

void Network_Ingame::GameServer_WebItemList_Notice(Packet& packet) {
    ReadMemberPerks(packet, Members());
}

void Network_Ingame::GameServer_BuffItemList_Notice(Packet& packet) {
    // The id is read in a statement of its own because ReadMemberBuffs carries on in the same
    // packet from where this read stops.
    const auto id = packet.Read<std::uint16_t>();
    ReadMemberBuffs(packet, Members()[id]);
}

void Network_Ingame::GameServer_Platform_Clan_TeamAll_Change_Notice(Packet& packet) {
    // Moves members between slots and touches nothing else in their records; an id without a
    // record is passed over.
    for (const auto& [id, slot] : ReadMemberSlots(packet)) {
        if (QV_GAMEROOM_USERINFO* member = Members().Find(id))
            member->pos = slot;
    }
}

} // namespace corvane::inline Tavo
