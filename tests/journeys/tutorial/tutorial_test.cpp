#include "battle_scene/tutorial/tutorial_manager.h"
#include "foundation/screens/ui_manager.h"
#include "journeys/tutorial/tutorial_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST_F(TutorialJourney, ANewPlayerIsLedFromTheShopThroughABattleToTheReward) {
    EnterLobby();
    ASSERT_TRUE(IsOpen("Tutorial_Manager"));
    EXPECT_TRUE(Says(1650));
    Shot("tutorial-0-welcome");

    OpenShopWithTheGuide();
    EXPECT_EQ(stage(), Tutorial_Type::CharacterShop);
    EXPECT_TRUE(Says(1651));
    Shot("tutorial-1-character-shop");
    TapInstructor();
    Shot("tutorial-1-character-guide");
    Buy("C0002");
    EXPECT_EQ(stage(), Tutorial_Type::WeaponShop);
    EXPECT_TRUE(Says(1653));
    TapInstructor();
    Shot("tutorial-2-weapon-guide");
    Buy("A1111");
    Shot("tutorial-2-back-pointer");
    Tap("backCopyButton");
    Run(0.5f);
    EXPECT_EQ(stage(), Tutorial_Type::Emblem);
    EXPECT_TRUE(Says(1655));
    Shot("tutorial-3-emblem");

    TapInstructor();
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ), 1u);
    AcknowledgeAward();
    Shot("tutorial-3-emblem-pointer");
    Tap("emblemCopyButton");
    Run(0.5f);
    Shot("tutorial-3-emblem-guide");
    Tap("equipEmblemButton");
    RunUntil([] { return stage() == Tutorial_Type::Title; });
    Run(0.5f);
    Shot("tutorial-4-title");
    EXPECT_TRUE(Says(1657)) << "the emblem end acknowledged the notice";
    TapInstructor();
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_TITLE_COMPLETE_REQ), 1u);
    AcknowledgeAward();
    Shot("tutorial-4-title-guide");
    Tap("equipTitleButton");
    Run(1);
    Shot("tutorial-4-back-pointer");
    Tap("backCopyButton");
    Run(0.5f);
    EXPECT_EQ(stage(), Tutorial_Type::Ingame);
    EXPECT_TRUE(Says(1659));
    EXPECT_EQ(standIn.clientAccount().emblems.size(), 1u);

    EnterTheBattle();
    for (int panel = Tutorial_Manager::kFirstBattleInfo; panel <= Tutorial_Manager::kLastBattleInfo; ++panel) {
        Shot("tutorial-5-panel-" + std::to_string(panel));
        Tap("nextButton" + std::to_string(panel));
        Step(2);
    }
    EXPECT_EQ(stage(), Tutorial_Type::Ingame2);
    Shot("tutorial-6-start-title");
    Run(4.5f);
    EXPECT_FALSE(IsShown("Tutorial_Manager"));
    for (std::uint16_t dummy : {65000, 65001, 65002})
        TakeDown(dummy);
    EXPECT_EQ(stage(), Tutorial_Type::EndTutorial);
    Shot("tutorial-6-done");
    Tap("lobbyButton");
    WaitForLobby();
    RunUntil([] { return IsShown("Instructor_Img"); });
    EXPECT_TRUE(Says(1667));
    Shot("tutorial-7-reward");
    TapInstructor();
    Step(4);
    EXPECT_FALSE(IsOpen("Tutorial_Manager"));
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_TUTORIAL_REWARD_REQ), 1u);
    EXPECT_THAT(ReportedStages(), ElementsAre(1, 2, 3, 3, 4, 5, 5, 6, 7, 8));
    EXPECT_EQ(standIn.clientAccount().tutorialStage, 8);
    // TODO(tutorial): once the mailbox answers the reward request, expect the mail badge to show the reward.
}

} // namespace
} // namespace corvane
