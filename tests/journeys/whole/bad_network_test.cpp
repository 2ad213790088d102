// Lost connections and a lossy, slow battle link: the player always ends at a message with a way on.

#include "battle/input/input_manager.h"
#include "engine/core/scenes.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"
#include "network/send.h"
#include "support/battle_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

class BadNetwork : public BattleJourney {
protected:
    /// The network box (waiting in vain shows its own text), and its button leads back to the title.
    void ExpectTheWayBackToTheTitle() {
        HurryUntil([] { return IsOpen("TextUI"); });
        EXPECT_TRUE(ShowsMessage(18, 2045) || ShowsMessage(18, 2047));
        Tap("TextUI/okButton");
        HurryUntil([] { return Scenes::current() == "Title" && IsShown("LoginUI/startButton"); });
    }

    Puppet tiger{standIn, "Tiger"};
};

TEST_F(BadNetwork, ACutAtEachStepOfTheLoginLeadsBackToTheTitle) {
    PressStart();
    HurryUntil([] { return LoadSceneManager::isLoading(); });
    std::vector<CommandId> road;
    for (const CommandId command : standIn.tcp.commands()) {
        if (std::ranges::find(road, command) == road.end())
            road.push_back(command);
    }
    ASSERT_GE(road.size(), 5u);
    WaitForLobby();
    standIn.DropClient();
    SendToGameServer(QV_CHECKBALANCE_REQ);
    ExpectTheWayBackToTheTitle();

    for (const CommandId step : road) {
        SCOPED_TRACE(fmt::format("cut while waiting for the answer to {}", step));
        standIn.tcp.ClearLog();
        standIn.tcp.Ignore(step);
        PressStart();
        HurryUntil([&] { return standIn.tcp.Count(step) > 0; });
        standIn.tcp.Heed(step);
        standIn.DropClient();
        ExpectTheWayBackToTheTitle();
    }
    EnterLobby();
}

TEST_F(BadNetwork, ALobbyLeftWithoutAConnectionSaysSoUnaskedAndLeavesItsScreensBehind) {
    EnterLobby();
    // As some orders of a server make the client do, with no connection made again.
    GameNet::Instance()->TCP().Disconnect();
    HurryUntil([] { return IsOpen("TextUI"); }, 10);
    EXPECT_TRUE(ShowsMessage(18, 2045));
    UIManager::OpenUI(eUItype::Popup_ForcedExitMessageUI);
    EXPECT_EQ(Driver::OpenScreens().back(), "TextUI") << "the box stays in front of what opens after it";

    Tap("TextUI/okButton");
    ASSERT_TRUE(LoadSceneManager::isLoading());
    UIManager::OpenUI(eUItype::LobbyMailUI);
    HurryUntil([] { return Scenes::current() == "Title" && IsShown("LoginUI/startButton"); });
    EXPECT_FALSE(IsOpen("LobbyMailUI")) << "what the lobby opened while the title loaded";
    EnterLobby();
}

TEST_F(BadNetwork, ACutInARoomLeadsBackToTheTitle) {
    OpenRoom({}, {&tiger});
    standIn.DropClient();
    Step();
    Tap("exitBtn");
    ExpectTheWayBackToTheTitle();
    EnterLobby();
}

TEST_F(BadNetwork, ACutInABattleLeadsBackToTheTitle) {
    StartOnlineBattle({}, {&tiger});
    standIn.DropClient();
    Run(1);
    SendToGameServer(QV_CHECKBALANCE_REQ);
    ExpectTheWayBackToTheTitle();
}

// The battle's own box may come after the network box and cover it; its button must still not lead to a lobby that has
// no server.
TEST_F(BadNetwork, ABattleLostAfterTheGameServerLeadsBackToTheTitle) {
    StartOnlineBattle({}, {&tiger});
    standIn.DropClient();
    Run(1);
    SendToGameServer(QV_CHECKBALANCE_REQ);
    HurryUntil([] { return IsOpen("TextUI"); });
    standIn.udp.Push(IngameProtocol::NG_NETDISCON_ACK, me().Id, true);
    Step();
    ASSERT_TRUE(ShowsMessage(18, 2111));
    Tap("TextUI/okButton");
    HurryUntil([] { return Scenes::current() == "Title" && IsShown("LoginUI/startButton"); });
    EnterLobby();
}

TEST_F(BadNetwork, ABattleWithLossAndDelayReachesItsResult) {
    standIn.udp.Impair(0.1, 0.2);
    OpenRoom({.condition = 1}, {&tiger});
    LoadBattle({&tiger});
    FinishLoading(tiger);
    AwaitStart();
    Hold(Key::W, 3);
    Shoot(tiger, me().Id, 30);
    Run(2);
    Kill(tiger, me().Id);
    RunUntil([] { return IsOpen("ResultUI"); }, 10);
    EXPECT_GT(standIn.udp.lost(), 10u);
    Tap("ResultUI/exitButton");
    WaitForLobby();
}

} // namespace
} // namespace corvane
