#pragma once

#include "battle/character/character.h"
#include "battle_scene/ingame.h"
#include "support/drive_process.h"
#include "support/lobby_journey.h"
#include "support/puppet_battle.h"

namespace corvane {

/// A journey into a battle, by way of the login and a room. It sends the room's requests itself rather than tapping.
class BattleJourney : public LobbyJourney {
protected:
    using Puppets = std::initializer_list<Puppet*>;

    /// Until the player can move among the dummies.
    void StartTraining(std::uint8_t dummies = 10, MAP_INDEX map = MAP_INDEX::MAP_DESERTCAMP);

    /// Until everybody can move. The client is the captain, in slot 0, and the puppets take the slots from 1 on: in
    /// teams the first is an enemy, the second a team mate, and so on by turns.
    void StartOnlineBattle(const RoomPlan& plan, Puppets others);

    /// The steps of StartOnlineBattle. After LoadBattle the client waits for the puppets' FinishLoading.
    void OpenRoom(const RoomPlan& plan, Puppets others = {});
    void LoadBattle(Puppets others = {});
    void AwaitStart();

    /// Joins the running battle of a puppets' room, until the game server has let the client in.
    void JoinRunningBattle(std::uint16_t roomId);

    /// Lets the client handle what the puppets have just caused, on both links.
    void CatchUp();

    /// Turns the view with the mouse.
    void AimAt(Vec3 point);

    /// A second client signs up as Rival, joins the room the client has opened and readies; the client starts the
    /// battle, and this returns once both can move.
    void StartWithRival(DriveProcess& rival);

    static Ingame& battle() { return *Ingame::Instance; }
    static Character& me() { return *Character::Player; }
    /// Ends the test when the puppet has no character here.
    static Character& CharacterOf(Puppet& puppet);
    server::Room& serverRoom() { return *server::RoomOf(standIn.clientPlayer()); }

private:
    void ReachLobby();
    void AwaitConnection();
};

} // namespace corvane
