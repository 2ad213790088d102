/*
 * Sets up what lasts for the whole run when the component is created, follows pause and quit
 * events, and provides the quit dialog and this platform's line of the manager file.
 */
#include "network/title/core.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/platform/application.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"

namespace corvane {
namespace {
/// Every platform's client reads this line.
constexpr const char* kOwnPlatform = "Android";
constexpr TextId kQuitTitle{2202};
constexpr TextId kQuitQuestion{2207};
} // namespace

REGISTER_COMPONENT(Core);

void Core::Created() {
    // The first Core created stays the shared one; a later one does not replace it.
    if (!instance)
        instance = this;
    UserInfo::instance().Init();
    object().KeepAcrossScenes();
    GameNet::isTutorial = Tutorial::IsTutorial;
    Application::onPause().Add(this, [this](bool isPaused) { bPaused = isPaused; });
    Application::onQuit().Add(this, [] {
        // Null when no GameNet exists, in which case there is no connection to close on quitting.
        if (GameNet* net = GameNet::Existing())
            net->TCP().Disconnect();
    });
}

void Core::QuitGame() {
    Application::Quit();
}

void Core::QuitIfOk(bool isOK) {
    if (isOK)
        QuitGame();
}

void Core::AskToQuit() {
    const auto capitals = [](TextId id) { return UIBase::GetLanguageText(id, Capitals::Yes); };
    UIManager::OpenTextUI(kQuitTitle, kQuitQuestion, capitals(texts::kOk), capitals(texts::kCancel), QuitIfOk);
}

ClientData Core::ownClientData() const {
    const auto found = clientData.find(kOwnPlatform);
    // Returned by value, so the caller's copy does not follow later changes to clientData.
    return found == clientData.end() ? ClientData{} : found->second;
}

} // namespace corvane
