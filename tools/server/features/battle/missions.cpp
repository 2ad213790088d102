/*
 * Handles the objectives of round missions: bombs, escapes and plunder. Each request is checked
 * against the stage, the map's mission, the sender's team and the state in mission_; an accepted
 * one is passed on to the fighters, and those that complete an objective call EndRound, which
 * clears mission_. TickMission covers what no client reports in time, and Match::Tick calls it
 * only while a round is being played.
 */
#include "server/core/server.h"
#include "server/features/battle/match.h"
#include "server/features/rooms/room.h"

namespace corvane::server {
namespace {

using enum eTEAMFLAG;
using enum eMISSIONMODE;

constexpr int kBombSites = 2;
constexpr double kDropPatience = 1;
/// The clients' countdown, whose end the room's captain reports.
constexpr double kCountdown = 45;

// Somebody who is offline or in no room is no captain.
bool IsCaptain(Server& server, const Fighter& fighter) {
    const Player* player = server.FindPlayer(fighter.id);
    const Room* room = player ? RoomOf(*player) : nullptr;
    return room && &room->captain() == player;
}

} // namespace

// The map alone doesn't decide: in a mode without missions the answer is NONE on every map.
eMISSIONMODE Match::missionMode() const {
    return IsMissionMode(rules_.mode) ? MissionOfMap(rules_.map) : NONE;
}

bool Match::MayAct(const Fighter& fighter, eTEAMFLAG team, eMISSIONMODE mode) const {
    return stage_ == Stage::Playing && missionMode() == mode && fighter.team == team && fighter.isAlive();
}

void Match::TickMission() {
    // Find can't fail here, because AwaitDrop sets dropAt only for the carrier, and Remove drops
    // the plunder before it erases a fighter.
    if (mission_.dropAt && server_.now() >= *mission_.dropAt)
        DropPlunder(*Find(mission_.carrierId));
    // For a bomb planted at second 100, the captain's report counts from 145; without one the
    // server sets it off at 148.
    if (mission_.plantedAt && server_.now() >= *mission_.plantedAt + kBombFuse)
        Explode();
}

void Match::Plant(Fighter& sender, Packet& packet) {
    const auto [id, site] = packet.Read<std::uint16_t, std::int32_t>();
    // Sites are numbered from 1. A second bomb is refused while one is planted, so the fuse can't
    // be restarted.
    if (id != sender.id || site < 1 || site > kBombSites || !MayAct(sender, REDTEAM, BLASTING) || mission_.plantedAt)
        return;
    mission_.plantedAt = server_.now();
    Echo(packet);
}

void Match::Defuse(Fighter& sender, Packet& packet) {
    if (packet.Read<std::uint16_t>() != sender.id || !MayAct(sender, BLUETEAM, BLASTING) || !mission_.plantedAt)
        return;
    Echo(packet);
    EndRound(BLUETEAM);
}

// Only the captain's client reports the explosion, and not before its countdown has run out: nobody else may end
// the round early.
void Match::ReportExplosion(Fighter& sender, Packet&) {
    if (stage_ == Stage::Playing && mission_.plantedAt && server_.now() >= *mission_.plantedAt + kCountdown &&
        IsCaptain(server_, sender))
        Explode();
}

void Match::Explode() {
    Broadcast(IngameProtocol::MISSIONOBJ_EXPLOSION_ACK);
    EndRound(REDTEAM);
}

void Match::Escape(Fighter& sender, Packet& packet) {
    if (!packet.Read<bool>() || !MayAct(sender, REDTEAM, ESCAPE))
        return;
    Echo(packet);
    EndRound(REDTEAM);
}

void Match::Deliver(Fighter& sender, Packet& packet) {
    if (!packet.Read<bool>() || !MayAct(sender, REDTEAM, PLUNDER) || mission_.carrierId != sender.id)
        return;
    Echo(packet);
    EndRound(REDTEAM);
}

void Match::CarryOrDrop(Fighter& sender, Packet& packet) {
    const auto report = packet.Read<PlunderRunMessage>();
    if (!report.run) {
        // A carrier's report may come after their death, and its position replaces the last known
        // one before DropPlunder sends it out.
        if (IsFinite(report.position) && mission_.carrierId == sender.id)
            sender.position = report.position;
        DropPlunder(sender);
    } else if (report.id == sender.id && MayAct(sender, REDTEAM, PLUNDER) && mission_.carrierId == 0) {
        mission_.carrierId = sender.id;
        Echo(packet);
    }
}

void Match::AwaitDrop(const Fighter& dead) {
    if (mission_.carrierId == dead.id)
        mission_.dropAt = server_.now() + kDropPatience;
}

void Match::DropPlunder(const Fighter& fighter) {
    if (mission_.carrierId != fighter.id)
        return;
    // Clears carrierId and dropAt together, so whichever comes second, the client's report or the
    // timer, does nothing. No bomb can be lost, as a map's mission is either blasting or plunder.
    mission_ = {};
    Broadcast(IngameProtocol::NG_GAME_PROTOCOL_ALL_AROUND_ACK, U8(ALLAROUND_PACKET_ID::PLUNDER_DATA_RUN),
              PlunderRunMessage{.position = fighter.position});
}

} // namespace corvane::server
