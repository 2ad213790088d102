#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "network/title/network_title.h"
#include "support/lobby_journey.h"
#include "support/room_journey.h"

namespace corvane {
namespace {

/// Just past the road's limit, with a frame to spare.
constexpr float kPatience = 16;

class AnswerLimits : public LobbyJourney {
protected:
    /// Runs until the lost-connection box is in front, and says how long that took.
    double AwaitNetworkBox() {
        const double start = Time::now();
        RunUntil([] { return ShowsMessage(18, 2045); }, kPatience);
        return Time::now() - start;
    }
};

TEST_F(AnswerLimits, EveryStepOfTheLoginThatGetsNoAnswerEndsAtTheBox) {
    const CommandId requests[] = {
        QV_PLATFORM_LOGIN_REQ, QV_LOGIN_REQ,        QV_SERVERLIST_REQ,         QV_SERVERIP_REQ,    QV_CONNECTION_REQ,
        QV_SENDUSERDATA_REQ,   QV_CHECKBALANCE_REQ, QV_MESSENGER_EX_LOGIN_REQ, QV_CHANNELLIST_REQ, QV_ENTERCHANNEL_REQ};
    for (const CommandId request : requests) {
        SCOPED_TRACE(request);
        standIn.tcp.Ignore(request);
        PressStart();
        RunUntil([&] { return standIn.tcp.Count(request) > 0; });
        const double waited = AwaitNetworkBox();
        EXPECT_GT(waited, Network_Title::kAnswerSeconds - 1);
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        standIn.tcp.Heed(request);
        standIn.tcp.ClearLog();
        Tap("okButton");
    }
    EnterLobby();
}

TEST_F(AnswerLimits, ASessionServerThatNeverGreetsEndsAtTheBoxAndTheNextTryGoesOn) {
    standIn.tcp.Withhold(QV_CONNECT_ACK);
    Wait("LoginUI");
    EXPECT_FALSE(IsShown("LoginUI/startButton"));
    AwaitNetworkBox();
    standIn.tcp.Forget(QV_CONNECT_ACK);
    Tap("okButton");
    EnterLobby();
}

TEST_F(AnswerLimits, TheBackKeyLeavesTheWaitToItsLimit) {
    standIn.tcp.Ignore(QV_LOGIN_REQ);
    PressStart();
    Press(Key::Escape);
    EXPECT_TRUE(IsOpen("Popup_LoadingUI"));
    EXPECT_FALSE(IsOpen("TextUI")) << "no quit question either";
    AwaitNetworkBox();
}

class ServerChangeLimits : public RoomJourney {};

TEST_F(ServerChangeLimits, AChangeOfServerThatGetsNoAnswerLeadsToTheTitleAndNotIntoAStrandedLobby) {
    // Once out of the old server: the session server's relogin, and the steps into the new one. The waiting popup's
    // time-out comes first and leaves the change going; the change's own limit ends it.
    for (const CommandId request : std::array<CommandId, 3>{QV_RELOGIN_REQ, QV_CONNECTION_REQ, QV_SENDUSERDATA_REQ}) {
        SCOPED_TRACE(request);
        EnterLobby();
        standIn.tcp.Ignore(request);
        Tap("serverBox");
        Wait("ServerSelectUI");
        Step(2);
        TapText("Server 2");
        Tap("enterButton");
        RunUntil([&] { return standIn.tcp.Count(request) > 0; });
        RunUntil([] { return ShowsMessage(18, 2047); }, 31);
        RunUntil([] { return ShowsMessage(18, 2045); }, 31);
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        standIn.tcp.Heed(request);
        Tap("okButton");
        HurryUntil([] { return Scenes::current() == "Title"; });
    }
}

} // namespace
} // namespace corvane
