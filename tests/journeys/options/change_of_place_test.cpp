/*
 * Moves a player between channels and servers through the selection screens and compares the
 * requests sent, the captions shown and the account state. The fixture opens a screen, clears the
 * command log and makes the choice, so a test can list the requests that the choice alone caused.
 * Server answers are overridden, withheld, released or pushed to bring about refusals, late
 * replies and repeated notices. Such a change either ends with new captions in the lobby, or with
 * a message that leads back to the title or, when the player is forced off, out of the game.
 */
#include "engine/core/scenes.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room_list/lobby_waiting_room_ui.h"
#include "network/game_net.h"
#include "support/bytes.h"
#include "support/room_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kServers = "ServerSelectUI";
constexpr std::string_view kChannels = "ChannelSelectUI";

class ChangeOfPlace : public RoomJourney {
protected:
    // Opening a screen itself asks the server for a list. The two steps let that traffic pass
    // before the log is cleared, so an override of the list answer must be in place before this
    // call.
    void Open(std::string_view screen) {
        Tap(screen == kServers ? "serverBox" : "channelBox");
        Wait(screen);
        Step(2);
        standIn.tcp.ClearLog();
    }
    void Choose(std::string_view screen, std::string_view caption) {
        Open(screen);
        TapText(caption);
        Tap("enterButton");
    }
    // For changes that are expected to succeed, because it waits until the screen has closed. Use
    // Choose when a message or a withheld answer will keep the screen open.
    void Move(std::string_view screen, std::string_view caption) {
        Choose(screen, caption);
        WaitUntilClosed(screen);
        Run(0.3f);
    }
    // One override serves one answer, so a count of 1 refuses the first entry and lets the next
    // one through.
    void RefuseEntries(int count) {
        for (int i = 0; i < count; ++i)
            standIn.tcp.Override(111, I32(0), I32(0), false);
    }
    // The message must be confirmed before the title comes, and the loading popup must be gone by
    // then.
    void ExpectWayToTitle(int textId) {
        Wait("TextUI");
        EXPECT_TRUE(ShowsMessage(1953, textId));
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        TapText("OK");
        HurryUntil([] { return Scenes::current() == "Title"; });
    }
    static Object& Row(std::string_view list, int position) {
        return *Shown<ScrollView>(list).content().object().child(position);
    }
};

TEST_F(ChangeOfPlace, AnotherChannelLeavesTheOldRoomsAndUsersBehind) {
    Puppet tiger(standIn, "Tiger");
    CreateRoom(tiger);
    OpenRoomList();
    // Makes sure that there is a room to lose, as the empty dictionary below would otherwise prove
    // nothing.
    ASSERT_EQ(ListedRooms().size(), 1u);
    Tap("exitBtn");
    WaitUntilClosed(kRoomList);
    Shot("main-page");
    Move(kChannels, "Channel 3");

    std::vector<CommandId> sent = standIn.tcp.commands();
    // Only the opening of the sequence is fixed. A shorter log is padded by the resize and then
    // fails the comparison.
    sent.resize(4);
    EXPECT_THAT(sent, ElementsAre(200, 110, 204, 1702));
    EXPECT_EQ(standIn.tcp.Last(110).body(), Hex("03"));
    EXPECT_EQ(TextOf("ChannelText"), "Channel.3");
    EXPECT_TRUE(UIManager::GetUI<Lobby_WaitingRoomUI>()->Room_Dictionary.empty());
    EXPECT_FALSE(MyAccount().qv_channeluser.contains(tiger.id()));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));

    // Heron logs in to the channel that the client has just entered, so both the arrival and the
    // departure must reach its user list.
    Puppet heron(standIn);
    heron.LogIn("Heron", 0, 3);
    const std::uint16_t id = heron.id();
    Step();
    EXPECT_TRUE(MyAccount().qv_channeluser.contains(id));
    heron.Disconnect();
    Step();
    EXPECT_FALSE(MyAccount().qv_channeluser.contains(id));
}

TEST_F(ChangeOfPlace, ARefusedPlayerReturnsToTheChannelThatTheyLeft) {
    EnterLobby();
    Move(kChannels, "Channel 3");
    Open(kChannels);
    // The second tap replaces the first choice, so channel 5 is the one requested. Once that is
    // refused, the client asks for channel 3 again, which it had left.
    TapText("Channel 2");
    TapText("Channel 5");
    RefuseEntries(1);
    Tap("enterButton");
    WaitUntilClosed(kChannels);

    EXPECT_THAT(standIn.tcp.Bodies(110), ElementsAre(Hex("05"), Hex("03")));
    EXPECT_EQ(TextOf("ChannelText"), "Channel.3");
}

TEST_F(ChangeOfPlace, ALateRefreshKeepsTheChoice) {
    EnterLobby();
    Open(kChannels);
    // The refreshed list is held back until another row has been chosen, so it arrives on top of a
    // fresh choice and must not reset it.
    standIn.tcp.Withhold(105);
    Tap("refreshButton");
    TapText("Channel 3");
    Exchange();
    standIn.tcp.Release(105);
    Step(2);
    Tap("enterButton");
    WaitUntilClosed(kChannels);
    EXPECT_EQ(TextOf("ChannelText"), "Channel.3");
}

TEST_F(ChangeOfPlace, TheThirdRefusalLeadsToTheTitle) {
    EnterLobby();
    standIn.server().gameServers()[0].channels[0].capacity = 20;
    RefuseEntries(3);
    Choose(kChannels, "Channel 5");
    Wait("TextUI");

    // Channel 5 is refused first, then channel 1, where the player came from, then channel 2.
    // After the third refusal no further channel is tried.
    EXPECT_THAT(standIn.tcp.Bodies(110), ElementsAre(Hex("05"), Hex("01"), Hex("02")));
    ExpectWayToTitle(2031);
}

TEST_F(ChangeOfPlace, ChannelRowsTellTheirLoadAndEnterChecksTheChoice) {
    EnterLobby();
    // The names in the list are not shown, because captions are numbered by the client. The counts
    // probe the borders of the load words: 99 of 300 is Quiet, 100 is Busy, 300 is Crowded and 301
    // is Full.
    std::vector<QV_CHANNEL> list(12, {"unused", 99, 300});
    list[1].current_user_count = 100;
    list[2].current_user_count = 300;
    list[3].current_user_count = 301;
    // The clan channel is twelfth in the list but is captioned "CLAN Channel 1", so its number
    // does not count the normal channels before it.
    list[11].channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    standIn.tcp.Override(105, Counted<std::uint8_t>(list));
    Open(kChannels);
    Shot("channels");

    const std::vector<std::string> texts = TextsIn("channels");
    EXPECT_THAT(std::span(texts).first(10), ElementsAre("Channel 1", "Quiet", "99 / 300", "Channel 2", "Busy",
                                                        "100 / 300", "Channel 3", "Crowded", "300 / 300", "Full"));
    Tap(Row("channels", 2));
    // The tap on the row at position 2 has left the selection at position 0.
    EXPECT_TRUE(Row("channels", 0).GetComponent<Button>()->selected());

    // Dismisses the message as well, so that the next tap reaches the screen below it.
    const auto expectRefusal = [this](int titleId, int textId) {
        Tap("enterButton");
        EXPECT_TRUE(ShowsMessage(titleId, textId));
        DismissMessage();
    };
    TapText("Channel 4");
    expectRefusal(1953, 2031);
    TapText("CLAN Channel 1");
    expectRefusal(2319, 1600);
    // Both refusals were decided by the client, without asking the server.
    EXPECT_THAT(standIn.tcp.commands(), IsEmpty());

    // A count of zero makes an empty list, which leaves nothing to enter and has a message of its
    // own.
    standIn.tcp.Override(105, U8(0));
    Tap("refreshButton");
    Exchange();
    EXPECT_EQ(standIn.tcp.Last(104).body(), Hex("00"));
    expectRefusal(1968, 1969);
}

TEST_F(ChangeOfPlace, AnotherServerIsReachedThroughTheSessionServerWithoutLeavingTheLobby) {
    EnterLobby();
    // Held across the move to show that this very page survives it and is not built anew.
    const Ref<Object> mainPage = &Shown("Lobby_MainUI");
    const auto items = MyAccount().qv_itemKey;
    // Channel 1 of the new server gets room for 4 and channel 2 for 5, and the client is expected
    // to end on channel 2.
    standIn.server().gameServers()[1].channels[0].capacity = 4;
    standIn.server().gameServers()[1].channels[1].capacity = 5;
    Move(kServers, "Server 2");

    std::vector<CommandId> sent = standIn.tcp.commands();
    sent.resize(12);
    EXPECT_THAT(sent, ElementsAre(200, 30024, 700, 56, 100, 102, 115, 20700, 104, 110, 204, 1702));
    // Servers are numbered from zero and sent with the low byte first, so "Server 2" travels as 1,
    // in the bytes 01 00.
    EXPECT_EQ(standIn.tcp.Last(30024).body(), Hex("0100"));
    EXPECT_EQ(standIn.tcp.Last(100).body().size(), 150u);
    EXPECT_FALSE(GameNet::Instance()->ServerPublicKey().empty());
    EXPECT_EQ(standIn.clientPlayer().gameServer.number, 1);
    EXPECT_TRUE(mainPage);
    EXPECT_EQ(TextOf("ServerText"), "Server.2");
    EXPECT_EQ(TextOf("ChannelText"), "Channel.2");
    EXPECT_EQ(MyAccount().qv_itemKey, items);
    EXPECT_FALSE(IsOpen("TextUI"));

    // The screen now starts on the new server, where Enter only goes back.
    Open(kServers);
    Shot("servers");
    Tap("enterButton");
    WaitUntilClosed(kServers);
    EXPECT_EQ(standIn.tcp.Count(200), 0u);

    Move(kServers, "Server 1");
    EXPECT_EQ(TextOf("ServerText"), "Server.1");
}

TEST_F(ChangeOfPlace, TheLastNoticeCompletesAChangeOnce) {
    EnterLobby();
    // Notice 609 is the last one that the change waits for. Request 115 has gone out by then, but
    // 20700 must wait until the notice arrives.
    standIn.tcp.Withhold(609);
    Choose(kServers, "Server 2");
    Run(1);
    ASSERT_EQ(standIn.tcp.Count(115), 1u);
    EXPECT_EQ(standIn.tcp.Count(20700), 0u);

    standIn.tcp.Release(609);
    WaitUntilClosed(kServers);
    // More notices after completion must not start the closing steps again, so the counts below
    // stay at one.
    standIn.tcp.Push(612);
    standIn.tcp.Push(49);
    Exchange();
    EXPECT_EQ(standIn.tcp.Count(20700), 1u);
    EXPECT_EQ(standIn.tcp.Count(56), 1u);
    EXPECT_FALSE(IsOpen(kChannels));
}

TEST_F(ChangeOfPlace, LateAnswersStillCountAfterThePlayerClosedTheScreen) {
    EnterLobby();
    standIn.tcp.Withhold(101);
    Choose(kServers, "Server 2");
    // With answer 101 withheld the change cannot go on, and in the end a message tells the player
    // so.
    HurryUntil([] { return IsOpen("TextUI"); }, 35);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    DismissMessage();
    Tap("exitBtn");
    WaitUntilClosed(kServers);

    standIn.tcp.Release(101);
    Run(1);
    EXPECT_EQ(TextOf("ServerText"), "Server.2");
    // The late answer must also end the selecting state, although the screen that began it is
    // closed.
    EXPECT_FALSE(MyAccount().selecting_server);
}

TEST_F(ChangeOfPlace, EveryRefusalOnTheRoadLeadsToTheTitleAndANewLogin) {
    // A row holds the answer to replace, its new body, the request that must then not follow, and
    // the text of the message. With 57 refused, for example, request 100 must not be sent.
    const std::tuple<CommandId, Bytes, CommandId, int> refusals[] = {
        {57, Hex("00"), 100, 2319},
        {101, Hex("01"), 102, 2319},
        {101, Hex("00 0000 ffffffff 0102"), 102, 2319},
        {101, Hex("00 0000 02000000 0102"), 102, 2319},
        {103, Hex("00"), 115, 2319},
        {20701, Hex("01000000"), 104, 2319},
        {105, Hex("00"), 110, 2031},
    };
    for (const auto& [answer, body, nextRequest, textId] : refusals) {
        SCOPED_TRACE(answer);
        EnterLobby();
        standIn.tcp.Override(answer, body);
        Choose(kServers, "Server 2");
        Wait("TextUI");
        EXPECT_EQ(standIn.tcp.Count(nextRequest), 0u);
        ExpectWayToTitle(textId);
    }
    // After the last refusal a new login must still reach a lobby whose channel screen opens.
    EnterLobby();
    Open(kChannels);
}

TEST_F(ChangeOfPlace, TheClanServerTakesOnlyClanMembersAndLocksQuickMatch) {
    EnterLobby();
    Choose(kServers, "Clan Server");
    EXPECT_TRUE(ShowsMessage(2319, 1600));
    EXPECT_THAT(standIn.tcp.commands(), IsEmpty());
    DismissMessage();

    // The account on the server and the client's own knowledge of it are changed separately; the
    // push brings the client up to date.
    robin().clanId = "C1";
    robin().clanName = "Ravens";
    robin().clanGrade = GradeInClan::GRADE_REGULAR;
    standIn.tcp.Push(616, "C1", "Ravens", I16(1));
    Step();
    // Enter is tapped without a new choice, so the clan server must still be selected after the
    // refusal.
    Tap("enterButton");
    WaitUntilClosed(kServers);
    Run(0.3f);
    EXPECT_EQ(TextOf("ServerText"), "CLAN");
    EXPECT_TRUE(IsShown("quickMatchLock"));

    // The lock must hold when moving within the clan server and go away on leaving it.
    Move(kChannels, "CLAN Channel 1");
    EXPECT_EQ(TextOf("ChannelText"), "CLAN.1");
    EXPECT_TRUE(IsShown("quickMatchLock"));
    Move(kServers, "Server 1");
    EXPECT_FALSE(IsShown("quickMatchLock"));
}

TEST_F(ChangeOfPlace, AListWithoutTheOwnServerSelectsNone) {
    EnterLobby();
    // The player is on server 0, which this list lacks. Numbers 4 and 5 are captioned "Server 5"
    // and "Server 6", and the word changes from Quiet to Busy between 999 and 1000 of 3000.
    const std::vector<QV_SERVER> list{{eGameServerType::Normal, 4, 999, 3000, ""},
                                      {eGameServerType::Normal, 5, 1000, 3000, ""}};
    standIn.tcp.Override(30023, U32(0), Counted<std::uint16_t>(list));
    Open(kServers);

    EXPECT_THAT(TextsIn("servers"), ElementsAre("Server 5", "Quiet", "999 / 3000", "Server 6", "Busy", "1000 / 3000"));
    Tap("enterButton");
    EXPECT_TRUE(ShowsMessage(2319, 2320));
}

TEST_F(ChangeOfPlace, APlayerWhoIsForcedOffCanOnlyQuit) {
    EnterLobby();
    standIn.tcp.Push(77);
    Step();
    EXPECT_TRUE(ShowsMessage(18, 2022));
    TapText("OK");
    // Here OK ends the application, where the refusals above lead to the title.
    EXPECT_TRUE(Application::isQuitting());
}

} // namespace
} // namespace corvane
