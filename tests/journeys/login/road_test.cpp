#include "engine/core/settings.h"
#include "foundation/records/user_info.h"
#include "support/bytes.h"
#include "support/drive_process.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using namespace std::string_literals;

class LoginRoad : public LobbyJourney {
protected:
    // The count is a total since the start, not since this call, so a command that has already
    // come meets the condition.
    void AwaitRequest(CommandId command, std::size_t count = 1) {
        RunUntil([&] { return standIn.tcp.Count(command) >= count; });
    }

    // Call this just after the request went out. With one request so far, there must still be one
    // after 2.8 seconds and exactly two after 3.1, so both an early and a doubled retry fail.
    void ExpectRetryAfterThreeSeconds(CommandId command) {
        const std::size_t before = standIn.tcp.Count(command);
        Run(2.8f);
        EXPECT_EQ(standIn.tcp.Count(command), before);
        Run(0.3f);
        EXPECT_EQ(standIn.tcp.Count(command), before + 1);
    }

    // Throws if the command was never received, since at(0) checks the index.
    std::string FirstBody(CommandId command) { return std::string{CharsOf(standIn.tcp.Bodies(command).at(0))}; }
};

TEST_F(LoginRoad, EveryRequestHasItsLayout) {
    // The expected bytes below hold this number: 1001 is 0x3E9, which is E9 03 00 00 with the
    // lowest byte first.
    ASSERT_EQ(robin().usn, 1001);
    robin().emblems = {{.define_id = 2}};
    robin().mainEmblem = 2;
    EnterLobby();

    std::vector<CommandId> road = standIn.tcp.commands();
    road.resize(12);
    EXPECT_THAT(road, testing::ElementsAre(30000, 50, 52, 54, 100, 102, 115, 24005, 1214, 20700, 104, 110));
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The
    // text is joined from pieces because an octal escape takes up to three digits: \0 followed
    // directly by 0010 would be read as one zero byte and then 10.
    EXPECT_EQ(FirstBody(50), "\xDC\x04\xE9\x03\0\0rljb_237809\0\xD0\xCD\x86\x44\0\0\0\0"s + "0010\0"s +
                                 "LocalDevelopmentToken0000000000000000000000\0"s);
    EXPECT_EQ(FirstBody(52), "\1\0\0"s);
    EXPECT_EQ(FirstBody(54), "\1\0\0\0"s);
    EXPECT_EQ(FirstBody(100), "\1\0\xE9\x03\0\0"s);
    EXPECT_THAT(FirstBody(102), testing::StartsWith("\0\0\0\0\0\0\0\0gfez_827834\0"s + "0010\0"s));
    EXPECT_EQ(FirstBody(115), "player@local.invalid\0\5\0\0\0"s);
    EXPECT_EQ(FirstBody(24005), "\2\0\0\0\0\0\0\0"s);
    EXPECT_EQ(FirstBody(104), "\1"s);
    EXPECT_EQ(FirstBody(110), "\1"s);
}

TEST_F(LoginRoad, FullServersAreAskedAgainUntilOneHasRoom) {
    // With 49 places a server still counts as full, and with the 50 given to one of them further
    // down it has room, so the test stands right at the limit.
    for (server::GameServer& gameServer : standIn.server().gameServers()) {
        if (gameServer.type == eGameServerType::Normal)
            gameServer.capacity = 49;
    }
    PressStart();
    AwaitRequest(52);
    ExpectRetryAfterThreeSeconds(52);
    EXPECT_EQ(TextOf("Popup_LoadingUI/info"), "The servers are full. Waiting for a free place…");
    Shot("full");

    standIn.server().gameServers()[1].capacity = 50;
    WaitForLobby();
    EXPECT_EQ(MyAccount().my_server, 1);
}

TEST_F(LoginRoad, TheFirstGeneralChannelWithMoreThanFivePlacesIsEntered) {
    using enum CHANNEL_TYPE;
    // The crowded channel has 100 - 95 = 5 places left, which is not more than five, and the clan
    // channel is empty but of the wrong type. The second answer adds one with 100 - 94 = 6 places.
    // It is third in the list, hence the 3 in the body of request 110.
    const QV_CHANNEL crowded{"a", 95, 100, CT_GENERAL}, clan{"b", 0, 100, CT_CLAN_CHANNEL};
    standIn.tcp.Override(105, U8(2), crowded, clan);
    standIn.tcp.Override(105, U8(3), crowded, clan, QV_CHANNEL{"c", 94, 100, CT_GENERAL});
    PressStart();
    AwaitRequest(104);
    ExpectRetryAfterThreeSeconds(104);
    WaitForLobby();
    EXPECT_EQ(FirstBody(110), "\3"s);
}

TEST_F(LoginRoad, PassingRefusalsAreOvercome) {
    standIn.tcp.Override(30001, 0, 0);
    standIn.tcp.Override(51, U8(5));
    standIn.tcp.Override(101, U8(1));
    standIn.tcp.Override(111, 0, 0, false);
    PressStart();
    AwaitRequest(50);
    ExpectRetryAfterThreeSeconds(50);
    WaitForLobby();
    // Each override spoils one answer, so a second request gets through. 52 is also sent twice
    // although its own answer is left alone: a refusal elsewhere leads back to asking for the
    // servers.
    for (const CommandId command : {30000, 52, 100, 110})
        EXPECT_EQ(standIn.tcp.Count(command), 2U) << command;
}

TEST_F(LoginRoad, ADeadEndLeadsBackToTheTitle) {
    // Every pass ends on the title with the box closed, which the next PressStart needs. Entering
    // the lobby after the loop shows that no dead end leaves anything behind.
    const std::pair<CommandId, const char*> deadEnds[] = {{51, "01"}, {55, ""}, {103, "00"}, {20701, "01000000"}};
    for (const auto& [command, body] : deadEnds) {
        SCOPED_TRACE(command);
        standIn.tcp.Override(command, Hex(body));
        PressStart();
        Wait("TextUI");
        EXPECT_TRUE(ShowsMessage(18, 2045));
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        Tap("okButton");
    }
    EnterLobby();
}

TEST_F(LoginRoad, TheLobbyWaitsForTheLastNotice) {
    standIn.tcp.Withhold(24003);
    PressStart();
    AwaitRequest(115);
    Run(1);
    EXPECT_EQ(standIn.tcp.Count(1214), 0U);
    standIn.tcp.Release(24003);
    WaitForLobby();
}

TEST_F(LoginRoad, AReconnectNoticeStartsOverWithTheGameServer) {
    standIn.tcp.Ignore(102);
    PressStart();
    AwaitRequest(102);
    // The server must heed 102 again before the notice is pushed, or the second attempt would go
    // unanswered like the first.
    standIn.tcp.Heed(102);
    standIn.tcp.Push(30010);
    WaitForLobby();
    EXPECT_EQ(standIn.tcp.Count(100), 2U);
}

TEST_F(LoginRoad, ABannedAccountIsToldWhyAndQuits) {
    robin().banned = true;
    PressStart();
    Wait("Popup_BanNoticeUI");
    Shot("banned");
    EXPECT_EQ(TextOf("NickNameText"), "player@local.invalid");
    EXPECT_EQ(TextOf("ReasonText"), "Violation of Terms of service");
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    Tap("Popup_BanNoticeUI/quitButton");
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(LoginRoad, AnEmptyServerListMeansAnEmergency) {
    // A list without servers ends at a notice, while a list of full servers is asked for again.
    standIn.tcp.Override(53, 1, U16(0));
    PressStart();
    Wait("InspectionUI");
    Shot("emergency");
    EXPECT_EQ(TextOf("NoticeText"), "The servers are closed for urgent repairs.");
    EXPECT_EQ(TextOf("InspectionTimeText"), "Please come back a little later.");
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
}

TEST(DrivenLogin, WorksWithServersThatHaveOtherSecrets) {
    const std::vector<std::string> secrets{"pass_phrase=13572468", "login_token=" + std::string(43, 'x')};
    Settings::OverrideOrExit(secrets);
    StandIn standIn;
    standIn.AccountOf("Robin").platformId = "player@local.invalid";
    DriveProcess client{secrets, [&] { standIn.Run(1.0 / 60); }};
    client.KeepSaleShut();
    client.Do({"pref ServiceCheck TRUE", "pref AutoLogin 2", "wait LoginUI", "run 0.5", "tap startButton",
               "wait Lobby_MainUI 30"});
    EXPECT_THAT(client.Texts(), testing::Contains("Robin"));
}

} // namespace
} // namespace corvane
