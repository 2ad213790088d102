/*
 * Puts puppets through a battle by sending the messages that a playing client would. Fighting goes
 * to the battle server as datagrams, while loading and leaving are also reported to the game
 * server over TCP. A puppet must have entered the battle with FinishLoading before it moves or
 * shoots.
 */
#include "support/puppet_battle.h"

#include "server/features/battle/match.h"

namespace corvane {

void FinishLoading(Puppet& fighter) {
    fighter.CloseBattleSocket();
    fighter.SendToBattle(IngameProtocol::NG_ENTER_REQ, EnterMessage{.id = fighter.id(), .usn = fighter.account().usn});
    // The battle server must have let the fighter in before the game server hears that loading is
    // over.
    fighter.battle.Expect(IngameProtocol::NG_ENTER_ACK);
    fighter.Send(QV_ENDDATALOADING_REQ);
}

void JoinLate(Puppet& guest, std::uint16_t roomId) {
    EnterRoom(guest, roomId);
    JoinBattle(guest);
    FinishLoading(guest);
}

void MoveTo(Puppet& fighter, glm::vec3 position, float yaw) {
    fighter.SendToBattle(IngameProtocol::Move, MoveMessage{.id = fighter.id(), .position = position, .yaw = yaw});
}

void Shoot(Puppet& shooter, std::uint16_t victimId, int damage, bool isHeadshot) {
    const ShotRay ray{.attackedId = victimId,
                      .damage = damage,
                      .isHead = isHeadshot,
                      .fireDir = {0, 0, 1},
                      .normal = {0, 0, -1},
                      .hitboxName = isHeadshot ? "Bip01 Head" : "Bip01 Spine2"};
    shooter.SendToBattle(IngameProtocol::Fire, ShotMessage{shooter.id(), "M4A1", {ray}});
}

void Kill(Puppet& shooter, std::uint16_t victimId) {
    // One hit worth a player's full hit points.
    Shoot(shooter, victimId, server::kFullHitPoints);
}

void LeaveBattle(Puppet& fighter) {
    fighter.SendToBattle(IngameProtocol::EXIT_DURINGPLAY_REQ, fighter.id());
    fighter.Send(QV_EXITGAME_REQ, false, Unused<std::uint32_t, 10>{});
}

} // namespace corvane
