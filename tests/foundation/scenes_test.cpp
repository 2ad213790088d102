/*
 * Follows a scene change from the call of LoadScene to the moment the new scene has taken over.
 * The old screens go during the call itself, the loading screen then fills its bar over several
 * steps, and the new scene reports where the player came from. TakeCalls hands over that report
 * and empties the log, so each check sees just what happened since the last one.
 */
#include "foundation/foundation_test.h"
#include "foundation/helpers/util.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/scenes/loading_ui.h"

namespace corvane {
namespace {

using SceneChange = FoundationTest;

TEST_F(SceneChange, TearsDownAtOnceAndTellsTheNewSceneWhereItCameFrom) {
    int leavings = 0;
    LoadSceneManager::sceneLeaving().Add([&leavings] { ++leavings; });
    UIManager::OpenUI(eUItype::RankingUI);

    LoadSceneManager::LoadScene(eSceneType::Desertcamp);
    // No step has run since LoadScene, so all of this happens inside the call, while Title is
    // still the current scene.
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(UIManager::FindUI(eUItype::RankingUI), nullptr);
    EXPECT_EQ(UIManager::frontLobbyUI(), eUItype::None);
    EXPECT_TRUE(Util::IsIngame() && Util::IsScene("Title"));
    EXPECT_EQ(Shown<Image>("bg").sprite()->name(), "Desertcamp");
    EXPECT_EQ(TextOf("t_notice"), "Deploying to the battlefield");

    // The bar fills before the new scene takes over, and the screen is let go once that scene has closed it.
    const LoadingUI* screen = UIManager::FindUI<LoadingUI>();
    // The screen is looked up again after each step because a step may destroy it. A null ends the
    // loop and fails the check below instead of being dereferenced.
    for (; screen && !screen->isFull(); screen = UIManager::FindUI<LoadingUI>())
        Step();
    EXPECT_NE(screen, nullptr);
    EXPECT_EQ(TakeCalls(), "");
    Wait(4);
    EXPECT_EQ(TakeCalls(), "cameFrom(Title)");
    EXPECT_EQ(UIManager::FindUI<LoadingUI>(), nullptr);

    // Loading the scene that is already current is a full change too, and it names itself as the
    // origin.
    LoadSceneManager::LoadScene(eSceneType::Desertcamp);
    Wait(4);
    EXPECT_EQ(TakeCalls(), "cameFrom(Desertcamp)");
}

TEST_F(SceneChange, ALaterLoadReplacesOneThatIsRunning) {
    // Before the load has begun, during it, and in the frame in which its scene is allowed in.
    const std::function<bool()> moments[] = {
        [] { return true; },
        [] { return UIManager::FindUI<LoadingUI>()->progress() > 0.5f; },
        [] { return UIManager::FindUI<LoadingUI>()->isFull(); },
    };
    // Each round ends in Title, where the next one starts. A Lobby that got in first would show up
    // in the log as a second call or another origin.
    for (const auto& hasCome : moments) {
        LoadSceneManager::LoadScene(eSceneType::Lobby);
        // The later conditions use the loading screen without a null check, so it has to exist as
        // soon as LoadScene returns.
        while (!hasCome())
            Step();
        LoadSceneManager::LoadScene(eSceneType::Title);
        Wait(8);
        EXPECT_EQ(Scenes::current(), "Title");
        EXPECT_EQ(TakeCalls(), "cameFrom(Title)");
    }
}

TEST_F(SceneChange, EndsEvenIfTheLoadingScreenIsLost) {
    LoadSceneManager::LoadScene(eSceneType::Lobby);
    Wait(1);
    // Takes away the loading screen in the middle of a load, which then has to end without a bar
    // to wait for.
    UIManager::DestroyAll();
    Wait(1);
    EXPECT_TRUE(UIManager::IsOpen(eUItype::Lobby_MainUI));
    EXPECT_FALSE(LoadSceneManager::isLoading());
}

} // namespace
} // namespace corvane
