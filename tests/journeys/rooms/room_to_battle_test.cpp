/*
 * Follows a room into battle and back: getting ready, the captain's start and its refusals,
 * joining late, the practice room and quick match. The client Robin is captain or guest, and
 * puppets fill the other seats. No battle is played out here: a test ends it on the server or
 * simply loads the lobby scene again, and the client then has to land in its room, in the list or
 * on the main page. Several tests start a second time, to show that nothing of the first battle
 * lingers.
 */
#include "engine/core/scenes.h"
#include "engine/platform/analytics.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/game_net.h"
#include "support/bytes.h"
#include "support/puppet_battle.h"
#include "support/room_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using testing::ElementsAre;

class RoomToBattle : public RoomJourney {
protected:
    void AwaitMap(std::string_view scene = "ffa_Desert") {
        // The scene's name alone is not enough, since loading may still be going on under it.
        HurryUntil([&] { return Scenes::current() == scene && !LoadSceneManager::isLoading(); });
    }

    /// Ends the battle, and does what the result window's exit button does.
    void ComeBackFromBattle(const std::function<void()>& meanwhile = [] {}) {
        Exchange(); // The servers refuse a loading that ends after its battle.
        server::EndBattle(serverRoom());
        Step();
        // Runs after the server has ended the battle and before the client is back in the lobby,
        // when other members may already be acting in the room.
        meanwhile();
        MyRoom().success_played_game = true;
        LobbyTopUI::StatusChange(StatusType::None);
        LoadSceneManager::LoadScene(eSceneType::Lobby);
        WaitForLobby();
        Exchange();
    }

    void StartAsCaptain() {
        GetReady(tiger);
        AwaitStartButton();
        Tap("startButton");
        AwaitMap();
    }

    /// Tiger and Owl fight in room 1.
    void LetPuppetsFight(Puppet& owl) {
        EnterRoom(owl, CreateRoom(tiger));
        GetReady(owl);
        // The start leaves both puppets loading; the battle is under way for them once each has
        // finished.
        StartBattle(tiger);
        FinishLoading(tiger);
        FinishLoading(owl);
    }

    void SearchQuickMatch() {
        Tap("quickMatchButton");
        Wait("Popup_QuickStartUI");
    }

    Puppet tiger{standIn, "Tiger"};
};

TEST_F(RoomToBattle, TheCaptainStartsOnceTheGuestIsReadyAndAgainAfterTheBattle) {
    HostRoom();
    Tap("startButton");
    EXPECT_TRUE(ShowsMessage(1955, 1957));
    DismissMessage();
    EnterRoom(tiger, serverRoom().id);
    AwaitStartButton();
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin", "Tiger"));
    Tap("startButton");
    EXPECT_TRUE(ShowsMessage(1955, 1956));
    DismissMessage();

    std::vector<std::string> reports;
    // The provider writes to a local vector, so it is taken out again below, before that vector
    // goes out of scope. A report without a value keeps the space of the format, hence
    // "custom_room_match ".
    Analytics::SetProvider(
        [&](const Analytics::Report& r) { reports.push_back(fmt::format("{} {}", r.name, r.value)); });
    StartAsCaptain();
    Analytics::SetProvider({});
    EXPECT_THAT(reports, ElementsAre("custom_room_match ", "custom_map desert"));
    EXPECT_TRUE(tiger.Has(607));
    EXPECT_EQ(GameNet::Existing()->dedicate_port, 27932);
    EXPECT_EQ(MyRoom().room_userdata[tiger.id()].qv_equip_weapon_info.at(0).primary_unique_id, 110);

    ComeBackFromBattle();
    Wait(kRoomScreen);
    Exchange();
    EXPECT_FALSE(IsOpen("LoadingUI"));
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin", "Tiger"));
    EXPECT_FALSE(IsShown("inGameObj"));
    StartAsCaptain();
}

TEST_F(RoomToBattle, AGuestGetsReadyAndLoadsTheCaptainsMapAndCanDoSoAgain) {
    JoinRoom(CreateRoom(tiger, {.map = MAP_INDEX::MAP_SHANGHAI}));
    EXPECT_THAT(ShownMembers(), ElementsAre("Tiger", "Robin"));
    EXPECT_TRUE(tiger.Has(500));
    Tap("readyButton");
    Exchange();
    Shot("room-guest");
    StartBattle(tiger);
    AwaitMap("ffa_shanghai");

    ComeBackFromBattle();
    Wait(kRoomScreen);
    Exchange();
    // Readiness does not outlast the battle, so the guest has to give it again before the second
    // start.
    Tap("readyButton");
    Exchange();
    StartBattle(tiger);
    AwaitMap("ffa_shanghai");
}

TEST_F(RoomToBattle, AStartThatTheServerRefusesIsExplainedAndCanBeTriedAgain) {
    HostRoom();
    EnterRoom(tiger, serverRoom().id);
    GetReady(tiger);
    AwaitStartButton();
    // The server's own answer is kept away so that each reason can be pushed by hand. The waiting
    // popup has to close each time, also for reason 10, which has no text.
    standIn.tcp.Ignore(320);
    for (const auto& [reason, text] : {std::pair{7, 3209}, {9, 1956}, {4, 3208}, {12, 3000}, {10, 0}}) {
        SCOPED_TRACE(reason);
        Tap("startButton");
        EXPECT_TRUE(IsOpen("Popup_LoadingUI"));
        standIn.tcp.Push(321, false, U8(reason));
        Exchange();
        if (text != 0) {
            EXPECT_TRUE(ShowsMessage(1955, text));
            DismissMessage();
        }
        EXPECT_FALSE(IsOpen("TextUI") || IsOpen("Popup_LoadingUI"));
    }
}

TEST_F(RoomToBattle, AThirdPlayerJoinsTheRunningBattle) {
    Puppet owl(standIn, "Owl");
    LetPuppetsFight(owl);
    JoinRoom(1);
    EXPECT_FALSE(IsShown("readyButton"));
    // For a member who is outside a running battle the start button takes the place of the ready
    // button and reads "Join". Afterwards the room holds loadouts for three: Tiger, Owl and Robin.
    AwaitStartButton();
    EXPECT_EQ(TextOf("startButton"), "Join");
    Shot("room-join");
    Tap("startButton");
    AwaitMap();
    EXPECT_EQ(MyRoom().room_userdata.size(), 3u);
    EXPECT_TRUE(tiger.Has(508) && server::MemberOf(standIn.clientPlayer())->isFighting);
}

TEST_F(RoomToBattle, UnevenTeamsDoNotStart) {
    Puppet owl(standIn, "Owl");
    HostRoom(EGameModeType::MODETYPE_TEAMSLAYER);
    for (Puppet* guest : {&tiger, &owl}) {
        EnterRoom(*guest, serverRoom().id);
        GetReady(*guest);
    }
    const auto start = [&] {
        AwaitStartButton();
        Tap("startButton");
    };
    // Even slots are one side, odd slots the other. Robin sits in 0 and Owl in 2, so Tiger's move
    // to 4 makes it 3 to 0.
    tiger.Send(328, U8(4));
    start();
    EXPECT_TRUE(ShowsMessage(1955, 1948));
    DismissMessage();

    // Now Tiger is in 1, Owl in 3 and Robin in 5: 0 to 3, which gives the other side's text. Back
    // in 0, Robin makes it 1 to 2, and a difference of one is allowed.
    tiger.Send(328, U8(1));
    owl.Send(328, U8(3));
    Tap("position5");
    start();
    EXPECT_TRUE(ShowsMessage(1955, 1949));
    DismissMessage();

    Tap("position0");
    start();
    AwaitMap();
}

TEST_F(RoomToBattle, ALateJoinerMustTakeTheShortSide) {
    Puppet owl(standIn, "Owl"), fox(standIn, "Fox"), elk(standIn, "Elk");
    CreateRoom(tiger, {.mode = EGameModeType::MODETYPE_TEAMSLAYER});
    for (Puppet* guest : {&owl, &fox, &elk}) {
        EnterRoom(*guest, 1);
        GetReady(*guest);
    }
    // Tiger in 0, Owl in 1, Fox in 2 and Elk in 6 fight 3 to 1. Robin in slot 4 would make it 4 to
    // 1 and is refused; slot 3 makes it 3 to 2.
    elk.Send(328, U8(6));
    StartBattle(tiger);
    for (Puppet* fighter : {&tiger, &owl, &fox, &elk})
        FinishLoading(*fighter);
    JoinRoom(1);
    Tap("position4");
    AwaitStartButton();
    Tap("startButton");
    EXPECT_TRUE(ShowsMessage(1955, 1948));
    DismissMessage();

    Tap("position3");
    Exchange();
    Tap("startButton");
    AwaitMap();
}

TEST_F(RoomToBattle, AGuestWhoIsReadyBeforeTheCaptainIsBackCountsForItsTeam) {
    HostRoom(EGameModeType::MODETYPE_TEAMSLAYER);
    EnterRoom(tiger, serverRoom().id);
    StartAsCaptain();
    // Tiger gets ready while Robin is still away. Robin has to learn of it on returning, or the
    // start would be refused over a guest who is not ready.
    ComeBackFromBattle([&] { GetReady(tiger); });
    Wait(kRoomScreen);
    AwaitStartButton();
    Tap("startButton");
    AwaitMap();
}

TEST_F(RoomToBattle, NobodyGetsReadyUnarmedOrTwiceAtOnce) {
    JoinRoom(CreateRoom(tiger));
    // Empties the loadouts and keeps the old ones, to be put back for the second half.
    const auto loadouts = std::exchange(MyAccount().qv_ware, {});
    Tap("readyButton");
    EXPECT_TRUE(ShowsMessage(1765, 1766));
    DismissMessage();

    MyAccount().qv_ware = loadouts;
    MyAccount().weaponType = 9;
    // With the answer withheld, the second tap falls into the wait for the first, and a single 318
    // may go out. Its third byte, 01, is the ready state; the weapon type 9 set above appears
    // nowhere in it.
    standIn.tcp.Withhold(319);
    Tap("readyButton");
    Tap("readyButton");
    EXPECT_THAT(standIn.tcp.Bodies(318), ElementsAre(Hex("00 00 01 00")));
}

TEST_F(RoomToBattle, AWaitingMemberGetsTheReadyButtonWhenTheBattleEndsAndTheRoomWhenAllHaveLeft) {
    Puppet owl(standIn, "Owl");
    LetPuppetsFight(owl);
    JoinRoom(1);
    EXPECT_TRUE(IsShown("inGameObj"));
    server::EndBattle(serverRoom());
    Exchange();
    EXPECT_TRUE(IsShown("readyButton"));
    EXPECT_FALSE(IsShown("inGameObj"));

    // Robin inherits the room as its sole member, and the button that would have read "Join" now
    // reads "Start". When Robin leaves too, the room ends.
    tiger.Disconnect();
    owl.Disconnect();
    AwaitStartButton();
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin"));
    EXPECT_EQ(TextOf("startButton"), "Start");
    LeaveRoom();
    EXPECT_THAT(ListedRooms(), testing::IsEmpty());
}

TEST_F(RoomToBattle, APlayerKickedAtTheResultWindowComesBackToTheList) {
    JoinRoom(CreateRoom(tiger));
    Tap("readyButton");
    Exchange();
    StartBattle(tiger);
    AwaitMap();
    server::EndBattle(serverRoom());
    // The notice of the kick is held back, so the client comes home without having been told, and
    // has to end up in the list all the same.
    standIn.tcp.Withhold(331);
    tiger.Send(330, standIn.clientPlayer().id);
    Exchange();
    LoadSceneManager::LoadScene(eSceneType::Lobby);
    WaitForLobby();
    Exchange();
    EXPECT_TRUE(IsOpen(kRoomList));
    EXPECT_FALSE(IsOpen("LoadingUI") || IsOpen(kRoomScreen));
    EXPECT_EQ(MyRoom().room_id, 0);
}

TEST_F(RoomToBattle, ThePracticeRoomHasOneSlotAndStartsATrainingBattleTwice) {
    OpenRoomList();
    Tap("practiceButton");
    Wait(kRoomScreen);
    AwaitStartButton();
    Shot("room-practice");
    EXPECT_EQ(standIn.tcp.Last(212).body(), Hex("07 'Tutorial_Rractice_GameRoom' 00 01 01 00 00 00 00 00 00 00 00"));
    Tap("startButton");
    AwaitMap();
    EXPECT_EQ(std::tie(MyRoom().room_type, MyRoom().condition), std::tuple(7, 10));

    MyRoom().success_played_game = true;
    LoadSceneManager::LoadScene(eSceneType::Lobby);
    WaitForLobby();
    Wait(kRoomScreen);
    AwaitStartButton();
    Shot("room-practice-again");
    EXPECT_FALSE(IsShown("normalModeObj"));
    Tap("startButton");
    AwaitMap();
}

TEST_F(RoomToBattle, QuickMatchCountsUntilAnotherSearchesAndLeavesNoRoomBehind) {
    EnterLobby();
    SearchQuickMatch();
    frameLength = 0.25f;
    // 61.5 s show as 1:01 with half a second to spare either way, and take 246 frames at 0.25 s.
    // The shorter frames are set again before the match goes on.
    Run(61.5f);
    frameLength = 1.f / 60;
    Shot("quick-match");
    const auto shows = [](std::string_view digit, int value) {
        return Shown<Image>(digit).sprite() == UIBase::GetImage(value, "NumberImage");
    };
    EXPECT_TRUE(shows("minutes", 1) && shows("tensOfSeconds", 0) && shows("seconds", 1));

    tiger.Send(108);
    Wait(kRoomScreen);
    AwaitMap();
    EXPECT_TRUE(tiger.Has(607));
    EXPECT_EQ(standIn.tcp.Count(300), 0u);

    ComeBackFromBattle();
    // Unlike a room the player opened or joined, the one made for a quick match is not returned
    // to.
    EXPECT_FALSE(IsOpen(kRoomScreen) || IsOpen("LoadingUI"));
    EXPECT_EQ(MyRoom().room_id, 0);
    EXPECT_EQ(MyRoom().quickmatch_captin_nick, "");
}

TEST_F(RoomToBattle, ARefusedOrCancelledQuickMatchLeavesTheMainPage) {
    EnterLobby();
    standIn.tcp.Override(30077, false);
    Tap("quickMatchButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(1765, 1951));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    DismissMessage();

    SearchQuickMatch();
    Tap("Popup_QuickStartUI/cancelButton");
    Exchange();
    // Tiger starts searching after the cancelling, and must not draw Robin into a room.
    tiger.Send(108);
    Exchange();
    EXPECT_EQ(standIn.tcp.Count(300), 1u);
    EXPECT_FALSE(IsOpen("Popup_QuickStartUI") || IsOpen(kRoomScreen) || MyRoom().isquick_match);
}

TEST_F(RoomToBattle, RoomNoticesHarmNobodyWhoIsInNoRoom) {
    EnterLobby();
    // 28 commands with three bodies each make 84 notices. One body has nothing to read, and the
    // others, of 7 and 8 bytes, are mostly FF, so ids and slots read from them fit no member.
    for (const CommandId command :
         {301, 319, 321, 323,  329,  331,  500,  501,  502,   505,   506,   508,   513,   516,
          517, 619, 621, 1305, 1309, 1311, 1315, 1319, 24008, 24021, 30055, 30056, 30079, 30094}) {
        for (const char* body : {"", "0000 FFFFFFFF FF", "FFFFFFFF FFFFFFFF"})
            standIn.tcp.Push(command, Hex(body));
    }
    Exchange();
    DismissMessage();
    // A room opened afterwards shows that the client still works and that no false member was left
    // behind.
    HostRoom();
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin"));
}

} // namespace
} // namespace corvane
