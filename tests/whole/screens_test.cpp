/*
 * Opens the screens of the title, the lobby and the battle one after another, and fails on any
 * warning or missing text. Each test first brings the game into its scene; OpenEach then goes
 * through the screens that ScreensOf finds by group, scene and template.
 */
#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "support/battle_journey.h"
#include "support/warnings.h"

#include <fmt/format.h>

namespace corvane {
namespace {

/// The scene in which a screen is shown.
enum class Scene { Title, Lobby, Battle };

// The switch holds the exceptions and has to come before the group checks, which could place them
// elsewhere. Whatever fits no check at the end, such as a popup of no other group, counts as
// lobby.
Scene SceneOf(eUItype type) {
    switch (type) {
    case eUItype::LoginUI:
    case eUItype::ServerSelectUI:
    case eUItype::ChannelSelectUI:
    case eUItype::Popup_Create_Nickname: return Scene::Title;
    case eUItype::ResultUI:
    case eUItype::StopWnd:
    case eUItype::Tutorial_Manager: return Scene::Battle;
    default: break;
    }
    if (UIManager::IsRUI(type))
        return Scene::Title;
    return UIManager::IsInGameUI(type) ? Scene::Battle : Scene::Lobby;
}

// RUI is what remains when no other group fits, so a type of no group would get that folder too.
// ScreensOf sorts those out before it asks.
std::string TemplateOf(eUItype type) {
    const char* folder = UIManager::IsLobbyUI(type)    ? "Lobby"
                         : UIManager::IsInGameUI(type) ? "InGame"
                         : UIManager::IsPopUpUI(type)  ? "PopUp"
                                                       : "RUI";
    return fmt::format("UI/{}/{}", folder, NameOf(type));
}

/// Every screen of the scene that has a template.
std::vector<eUItype> ScreensOf(Scene scene) {
    std::vector<eUItype> screens;
    // Walks the plain numbers of the enumeration, so values that belong to no group turn up as
    // well and are dropped by isScreen.
    for (int value = 1; value < static_cast<int>(eUItype::RUI_End); ++value) {
        const auto type = static_cast<eUItype>(value);
        const bool isScreen = UIManager::IsLobbyUI(type) || UIManager::IsInGameUI(type) || UIManager::IsPopUpUI(type) ||
                              UIManager::IsRUI(type);
        if (isScreen && SceneOf(type) == scene && Resources::Find(TemplateOf(type), ".qml", Need::Optional))
            screens.push_back(type);
    }
    return screens;
}

class EveryScreen : public BattleJourney {
protected:
    /// Opens each screen of the scene on its own, and closes it again.
    void OpenEach(Scene scene) {
        // Throws away what was logged on the way into the scene, so that the first screen is not
        // blamed for it.
        TakeWarnings();
        const std::vector<eUItype> screens = ScreensOf(scene);
        EXPECT_FALSE(screens.empty());
        for (const eUItype type : screens) {
            SCOPED_TRACE(NameOf(type));
            // A screen that the scene has opened already stays as it is.
            const bool wasOpen = UIManager::IsOpen(type);
            if (!wasOpen) {
                EXPECT_NE(UIManager::OpenUI(type), nullptr);
            }
            driver.RunFrames(2);
            Shot(NameOf(type));
            for (const Text* text : World::FindComponents<Text>())
                EXPECT_FALSE(Contains(ToLower(text->text()), "errorcode")) << text->object().path();
            EXPECT_EQ(TakeWarnings(), "");
            if (!wasOpen) {
                // Closing gets a frame and a check of its own, or its warnings would be counted
                // against the next screen.
                UIManager::CloseUI(type);
                driver.RunFrames(1);
                EXPECT_EQ(TakeWarnings(), "") << "while closing";
            }
        }
    }
};

TEST_F(EveryScreen, OfTheTitleOpensWithoutAWarning) {
    Wait("LoginUI");
    OpenEach(Scene::Title);
}

TEST_F(EveryScreen, OfTheLobbyOpensWithoutAWarning) {
    EnterLobby();
    OpenEach(Scene::Lobby);
}

TEST_F(EveryScreen, OfTheBattleOpensWithoutAWarning) {
    StartTraining(1);
    OpenEach(Scene::Battle);
}

} // namespace
} // namespace corvane
