/*
 * Takes a captain into a battle whose server never lets the player in, and checks that the wait
 * ends at a box leading back to the lobby. One test impairs the UDP side from the start, the other
 * holds back the enter answer and lets it through late. Both request the start directly, not by
 * the room's button.
 */
#include "battle/protocol/in_game_send.h"
#include "battle_scene/ingame.h"
#include "engine/core/scenes.h"
#include "network/send.h"
#include "support/battle_journey.h"
#include "support/puppet_rooms.h"

namespace corvane {
namespace {

class BattleStartLimit : public BattleJourney {};

TEST_F(BattleStartLimit, ABattleServerThatNeverLetsThePlayerInEndsAtTheBoxThatLeadsToTheLobby) {
    Puppet tiger{standIn, "Tiger"};
    tiger.LogIn("Tiger");
    OpenRoom({}, {&tiger});
    GetReady(tiger);
    standIn.udp.Impair(1, 0);
    SendToGameServer(QV_GAMESTART_REQ);
    HurryUntil([] { return Ingame::Instance != nullptr; });
    // No box after 15 s, then one within 6 more: the limit lies between 15 and 21.
    Run(15);
    EXPECT_FALSE(IsOpen("TextUI")) << "the limit is 20 s";
    RunUntil([] { return IsShown("TextUI/okButton"); }, 6);
    EXPECT_FALSE(Ingame::Instance->IsConnectedDedicate);
    standIn.udp.Impair(0, 0);
    Tap("TextUI/okButton");
    HurryUntil([] { return Scenes::current() == "Lobby"; });
}

TEST_F(BattleStartLimit, AnEnterAnswerThatComesAfterTheLimitStartsNoBattleBehindTheBox) {
    Puppet tiger{standIn, "Tiger"};
    tiger.LogIn("Tiger");
    OpenRoom({}, {&tiger});
    GetReady(tiger);
    standIn.udp.Withhold(IngameProtocol::NG_ENTER_ACK);
    SendToGameServer(QV_GAMESTART_REQ);
    HurryUntil([] { return Ingame::Instance != nullptr; });
    RunUntil([] { return IsShown("TextUI/okButton"); }, 25);
    // Let through once the box is up; the second after it gives the late answer time to act.
    standIn.udp.Release(IngameProtocol::NG_ENTER_ACK);
    Run(1);
    EXPECT_FALSE(Ingame::Instance->IsConnectedDedicate) << "the player was told the start failed";
    EXPECT_FALSE(InGameSend::ReadyToSend);
    Tap("TextUI/okButton");
    HurryUntil([] { return Scenes::current() == "Lobby"; });
}

} // namespace
} // namespace corvane
