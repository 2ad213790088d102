/*
 * Takes puppets through the life of a room: creating, entering, getting ready, starting and
 * joining late. Most steps are an Ask, so the answer has arrived when the function returns.
 * Refusals are reported with EXPECT, which marks the test as failed but lets it run on.
 */
#include "support/puppet_rooms.h"

#include "network/wire/commands.h"

#include <gtest/gtest.h>

namespace corvane {

std::uint16_t CreateRoom(Puppet& captain, const RoomPlan& plan) {
    const CreateRoomRequest request{.room_type = static_cast<std::uint8_t>(plan.mode),
                                    .room_name = plan.name,
                                    .max_count = plan.capacity,
                                    .private_status = !plan.password.empty(),
                                    .room_password = plan.password,
                                    .intrude = plan.allowsLateJoin};
    const auto [result, id] =
        captain.Ask(QV_CREATEROOM_REQ, QV_CREATEROOM_ACK, request).Read<std::uint8_t, std::uint16_t>();
    EXPECT_EQ(result, 0) << "the room was refused";
    // The request carries neither map nor condition, so these follow as changes of their own, and
    // only where the plan departs from the defaults.
    if (plan.map != RoomPlan().map)
        captain.Ask(QV_CHANGEGAMEMAP_REQ, QV_CHANGEMAP_NOTICE, U8(plan.map));
    if (plan.condition != 0)
        captain.Ask(QV_CHANGEVICTORYCONDITION_REQ, QV_CHANGEVICTORYCONDITION_ACK, plan.condition);
    return id;
}

void EnterRoom(Puppet& guest, std::uint16_t roomId, const std::string& password) {
    Packet answer = guest.Ask(QV_ENTERROOM_REQ, QV_ENTERROOM_ACK, I32(0), password, roomId);
    // The result byte comes after an integer that is of no use here.
    answer.Skip<std::int32_t>();
    EXPECT_EQ(answer.Read<std::uint8_t>(), 0) << "the entry was refused";
}

void GetReady(Puppet& guest) {
    guest.Ask(QV_GAMEREADY_REQ, QV_GAMEREADY_ACK, U16(0), U8(StatusType::Ready), U8(0));
}

void StartBattle(Puppet& captain) {
    const auto [started, reason] = captain.Ask(QV_GAMESTART_REQ, QV_GAMESTART_ACK).Read<bool, std::uint8_t>();
    EXPECT_TRUE(started) << "the start was refused for reason " << int{reason};
}

void JoinBattle(Puppet& guest) {
    EXPECT_EQ(guest.Ask(QV_INTRUSIONMODE_REQ, QV_INTRUSIONMODE_ACK, U16(0), U8(0)).Read<std::uint8_t>(), 0)
        << "the late join was refused";
}

server::Room& RoomOf(Puppet& member) {
    // The qualified name picks the servers' own function, which takes a player and returns null
    // outside a room.
    server::Room* room = server::RoomOf(member.player());
    if (!room)
        throw std::logic_error("the puppet is in no room");
    return *room;
}

} // namespace corvane
