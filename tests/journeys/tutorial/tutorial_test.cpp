#include "battle/protocol/in_game_send.h"
#include "battle_scene/tutorial/tutorial_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"
#include "items/emblems/emble_ui.h"
#include "journeys/tutorial/tutorial_journey.h"
#include "network/game_net.h"
#include "server/features/rooms/room.h"
#include "support/bytes.h"

namespace corvane {
namespace {

using testing::ElementsAre;

/// The whole tutorial, with the mouse and as a phone.
class WholeTutorial : public TutorialJourney, public testing::WithParamInterface<std::string_view> {
protected:
    // Set in the constructor, so that the platform is in force before the test body enters the
    // lobby.
    WholeTutorial() { Set("platform", GetParam()); }

    // The platform is part of the name, so the two runs don't overwrite each other's pictures:
    // "0-welcome" becomes "tutorial-android-0-welcome".
    void Picture(std::string_view name) { Shot(fmt::format("tutorial-{}-{}", GetParam(), name)); }
};

// The last argument names the runs "desktop" and "android"; without it GoogleTest would number
// them.
INSTANTIATE_TEST_SUITE_P(Platforms, WholeTutorial, testing::Values("desktop", "android"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(WholeTutorial, LeadsANewPlayerFromTheShopThroughABattleToTheReward) {
    EnterLobby();
    ASSERT_TRUE(IsOpen("Tutorial_Manager"));
    EXPECT_TRUE(Says(1650));
    Picture("0-welcome");

    OpenShopWithTheGuide();
    EXPECT_EQ(stage(), Tutorial_Type::CharacterShop);
    EXPECT_TRUE(Says(1651));
    TapInstructor();
    Picture("1-character-guide");
    Buy("C0002");
    EXPECT_EQ(stage(), Tutorial_Type::WeaponShop);
    EXPECT_TRUE(Says(1653));
    TapInstructor();
    Picture("2-weapon-guide");
    Buy("A1111");
    Picture("2-back-pointer");
    Tap("backCopyButton");
    Run(0.5f);
    EXPECT_EQ(stage(), Tutorial_Type::Emblem);
    EXPECT_TRUE(Says(1655));
    Picture("3-emblem");

    TapInstructor();
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ), 1u);
    AcknowledgeAward();
    Picture("3-emblem-pointer");
    Tap("emblemCopyButton");
    Run(0.5f);
    Picture("3-emblem-guide");
    Tap("equipEmblemButton");
    // The stage doesn't change within the tap itself, so it is given up to a second.
    RunUntil([] { return stage() == Tutorial_Type::Title; }, 1);
    EXPECT_TRUE(Says(1657)) << "the emblem's end took note of the award";
    Picture("4-title");
    TapInstructor();
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_TITLE_COMPLETE_REQ), 1u);
    AcknowledgeAward();
    Picture("4-title-guide");
    Tap("equipTitleButton");
    Run(1);
    Picture("4-back-pointer");
    Tap("backCopyButton");
    Run(0.5f);
    EXPECT_EQ(stage(), Tutorial_Type::Ingame);
    EXPECT_TRUE(Says(1659));
    EXPECT_EQ(MyAccount().current_emblem_define_id, 332);
    EXPECT_EQ(MyAccount().current_title_define_id, 390);

    EnterTheBattle();
    EXPECT_EQ(standIn.udp.requests().size(), 0u) << "the tutorial's battle is played offline";
    EXPECT_FALSE(Input::isCursorLocked()) << "the lessons are pressed";
    // The panels have numbered buttons and must be pressed in order; the press on the last one
    // leads to stage Ingame2.
    for (int panel = Tutorial_Manager::kFirstBattleInfo; panel <= Tutorial_Manager::kLastBattleInfo; ++panel) {
        Picture(fmt::format("5-panel-{}", panel));
        Tap(fmt::format("nextButton{}", panel));
        Step(2);
    }
    EXPECT_EQ(stage(), Tutorial_Type::Ingame2);
    Picture("6-start-title");
    // Long enough for the start title to go away; until then the tutorial's screen is still up and
    // the dummies should not be fought.
    Run(4.5f);
    EXPECT_FALSE(IsShown("Tutorial_Manager"));
    EXPECT_TRUE(isPhone() || Input::isCursorLocked()) << "the fight has the mouse again";
    for (const std::uint16_t dummy : {65000, 65001, 65002})
        TakeDown(dummy);
    // The third dummy ends the fight, and the mouse must be free again for the lobby button.
    EXPECT_EQ(stage(), Tutorial_Type::EndTutorial);
    EXPECT_FALSE(Input::isCursorLocked()) << "the closing panel is pressed";
    Picture("6-done");
    Tap("lobbyButton");
    WaitForLobby();
    EXPECT_EQ(server::RoomOf(standIn.clientPlayer()), nullptr) << "the room is left with the battle";
    RunUntil([] { return IsShown("Instructor_Img"); });
    EXPECT_TRUE(Says(1667));
    Picture("7-reward");
    TapInstructor();
    Step(4);
    EXPECT_FALSE(IsOpen("Tutorial_Manager"));
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_REWARD_REQ), 1u);
    // Stage 3 comes twice: the weapon's purchase reports it while the client is still at
    // WeaponShop, and it is sent once more before the title's stage 4. Stage 5 is repeated as
    // well. A change that removes a repeat must change this list.
    EXPECT_THAT(ReportedStages(), ElementsAre(1, 2, 3, 3, 4, 5, 5, 6, 7, 8));
    EXPECT_EQ(standIn.clientAccount().tutorialStage, 8);
    Run(0.5f);
    EXPECT_TRUE(IsShown("menuAlarm")) << "the menu tells of the mail";
    Tap("menuButton");
    Run(1);
    EXPECT_EQ(TextOf("remainMailText"), "1");
    Picture("8-mail");
}

// Starts at the weapon shop and loses the connection twice: once after the purchase and once after
// the emblem was awarded but not yet equipped. Both times the account's stage decides where the
// guide goes on.
TEST_F(TutorialJourney, ResumesWhereThePlayerLeftAndTellsOfAnAwardThatCameMeanwhile) {
    robin().tutorialStage = 2;
    EnterLobby();
    // In the whole tour the same stage reads 1653, because the shop is already open there.
    EXPECT_TRUE(Says(1654)) << "no shop is open";
    TapInstructor();
    EXPECT_TRUE(IsShown("shopCopyButton"));
    Tap("shopCopyButton");
    // OpenShopWithTheGuide can't be used here: it waits for the instructor, who doesn't appear in
    // the shop at this point.
    RunUntil([] { return IsOpen("LobbyShopUI") && !IsOpen("Popup_LoadingUI"); });
    Run(0.5f);
    EXPECT_TRUE(IsShown("shopGuideText")) << "at once, without a word of the instructor";
    EXPECT_EQ(TextOf("shopGuideText"), TLanguageManager::GetText(TextId{1662}));
    Buy("A1111");
    EXPECT_THAT(ReportedStages(), ElementsAre(3)) << "sent before the way back is taken";
    // The server already knows stage 3 while the client still waits for the way back. That is why
    // the sign-in below continues with the emblem and not in the shop.
    EXPECT_EQ(stage(), Tutorial_Type::WeaponShop);

    SignInAgain();
    EXPECT_EQ(stage(), Tutorial_Type::Emblem);
    EXPECT_TRUE(Says(1655));
    TapInstructor();
    AcknowledgeAward();
    EXPECT_TRUE(IsShown("emblemCopyButton"));

    SignInAgain();
    EXPECT_TRUE(Says(1656)) << "the award is not yet worn";
    Shot("tutorial-resumed-with-award");
    TapInstructor();
    // The second request of this test: the first came with the tap before the connection was lost,
    // and signing in doesn't empty the log.
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ), 2u);
    Step(4);
    EXPECT_FALSE(IsOpen("Popup_Emblem_TItle_RewardUI")) << "an emblem that is owned is no news";
    Tap("emblemCopyButton");
    Tap("equipEmblemButton");
    RunUntil([] { return stage() == Tutorial_Type::Title; }, 1);
    EXPECT_EQ(Preferences::GetInt("EandT"), 0);
}

// Buys a weapon while the guide asks for a character. The purchase goes through, but the stage,
// the guide's text and the missing way back show that the guide still waits; the character then
// moves it on.
TEST_F(TutorialJourney, OnlyThePurchaseThatTheGuideAsksForMovesItOn) {
    robin().tutorialStage = 1;
    EnterLobby();
    TapInstructor();
    Tap("shopCopyButton");
    RunUntil([] { return IsOpen("LobbyShopUI") && !IsOpen("Popup_LoadingUI"); });
    Tap("weaponTab");
    Run(0.5f);
    Buy("A1111");
    EXPECT_EQ(stage(), Tutorial_Type::CharacterShop);
    EXPECT_TRUE(IsShown("shopGuideText"));
    EXPECT_FALSE(IsShown("backCopyButton"));
    Tap("characterTab");
    Run(0.5f);
    Buy("C0002");
    EXPECT_EQ(stage(), Tutorial_Type::WeaponShop);
}

TEST_F(TutorialJourney, GivingUpInTheLobbyStaysThereAndTheNextBattleIsOnline) {
    robin().tutorialStage = 5;
    Puppet tiger(standIn, "Tiger");
    EnterLobby();
    EXPECT_TRUE(Says(1659));
    Tap("giveUpButton");
    EXPECT_EQ(TextOf("NoticeUI/Title"), TLanguageManager::GetText(TextId{1669}, Capitals::Yes));
    Shot("tutorial-give-up");
    Tap("continueButton");
    EXPECT_FALSE(IsShown("NoticeUI"));
    EXPECT_TRUE(IsShown("Instructor_Img"));

    // Set by hand, so that finding it false below proves that giving up clears it.
    LoadSceneManager::instance().tutorialCheck = true;
    Tap("giveUpButton");
    Tap("stopButton");
    Step(2);
    EXPECT_FALSE(IsOpen("Tutorial_Manager"));
    EXPECT_EQ(Scenes::current(), "Lobby");
    EXPECT_FALSE(LoadSceneManager::isLoading());
    EXPECT_FALSE(LoadSceneManager::instance().tutorialCheck);
    EXPECT_EQ(stage(), Tutorial_Type::Release);
    EXPECT_THAT(ReportedStages(), ElementsAre(8));
    // The body is the stage alone, four bytes with the lowest first.
    EXPECT_EQ(standIn.tcp.Last(QV_PLATFORM_TUTORIAL_UPDATE_REQ).body(), Hex("08000000"));
    EXPECT_EQ(standIn.clientAccount().tutorialStage, 8);

    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE}, {&tiger});
    // The counterpart to the tutorial's battle, which sends nothing over UDP.
    EXPECT_GT(standIn.udp.requests().size(), 0u);
    EXPECT_FALSE(GameNet::isTutorial());
}

// Gives up while the guide is waiting for the emblem to be equipped, and then equips it. The wait
// must not carry the stage on from Release or send another report.
TEST_F(TutorialJourney, AWaitThatOutlivesAGiveUpMovesNothingOn) {
    robin().tutorialStage = 3;
    EnterLobby();
    TapInstructor();
    AcknowledgeAward();
    Tap("emblemCopyButton");
    Run(1);
    EXPECT_TRUE(IsShown("equipEmblemButton"));
    Tap("giveUpButton");
    Tap("stopButton");
    // Goes through the emblem screen's own methods, since the guide's button belongs to the
    // tutorial that was just stopped.
    auto& emblems = *UIManager::FindUI<EmbleUI>();
    emblems.TouchEmblem(Tutorial_Manager::kTutorialEmblem, true);
    emblems.OnClick_SetEmblemAndTitle();
    // Twice the second that the other tests allow for the change to the title.
    Run(2);
    EXPECT_EQ(stage(), Tutorial_Type::Release);
    EXPECT_THAT(ReportedStages(), ElementsAre(8));
    // A late answer from the server must be ignored at Release too.
    Tutorial::ServerPacketNextStage();
    EXPECT_EQ(stage(), Tutorial_Type::Release);
    EXPECT_THAT(ReportedStages(), ElementsAre(8)) << "nothing comes after the end";
}

TEST_F(TutorialJourney, AFourthTargetKeepsTheStageAndTheRewardStillFollows) {
    robin().tutorialStage = 6;
    EnterLobby();
    EnterTheBattle();
    // Stage 6 begins after the lessons, so there are no panels to press before the fight.
    EXPECT_TRUE(IsShown("panel11")) << "the start title, without the lessons";
    Run(4.5f);
    for (const std::uint16_t dummy : {65000, 65001, 65002})
        TakeDown(dummy);
    EXPECT_TRUE(IsShown("lobbyButton"));
    // A grenade may still take one down while the closing panel is up.
    InGameSend::SendKillInfo(me().Id, 65003, "A1111", false);
    CatchUp();
    // The count goes on to 4, but the stage moved on at 3, so stage 7 is reported once and the
    // reward can still be fetched.
    EXPECT_EQ(Tutorial::Instance()->TargetDeath, 4);
    EXPECT_EQ(stage(), Tutorial_Type::EndTutorial);
    EXPECT_THAT(ReportedStages(), ElementsAre(7));
    Tap("lobbyButton");
    WaitForLobby();
    RunUntil([] { return IsShown("Instructor_Img"); });
    TapInstructor();
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_REWARD_REQ), 1u);
    EXPECT_THAT(ReportedStages(), ElementsAre(7, 8));
}

TEST_F(TutorialJourney, GivingUpInTheBattleLeavesIt) {
    robin().tutorialStage = 5;
    EnterLobby();
    EnterTheBattle();
    EXPECT_TRUE(IsShown("panel6"));
    Tap("giveUpButton");
    Tap("stopButton");
    // Unlike giving up in the lobby, this has a battle to leave, so the scene must change first.
    WaitForLobby();
    EXPECT_EQ(stage(), Tutorial_Type::Release);
    EXPECT_FALSE(IsOpen("Tutorial_Manager"));
    EXPECT_THAT(ReportedStages(), ElementsAre(8));
}

} // namespace
} // namespace corvane
