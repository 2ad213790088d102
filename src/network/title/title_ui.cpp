/*
 * Holds the player at the title until the identity service is ready and the manager file has
 * arrived, in that order. Both are polled ten times a second, since they are finished elsewhere.
 * The file's line for this client then decides between the update box, the login screen and the
 * maintenance screen.
 */
#include "network/title/title_ui.h"

#include "engine/core/settings.h"
#include "engine/platform/application.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/bridges/firebase_script.h"
#include "network/bridges/ios_script.h"
#include "network/bridges/java_plugin.h"
#include "network/bridges/social_login_manager.h"
#include "network/game_net.h"
#include "network/title/core.h"
#include "network/title/network_title.h"
#include "network/title/title.h"

namespace corvane {
namespace {

constexpr TextId kCannotStart{1610};
constexpr TextId kUpdateNeeded{1611};
constexpr std::string_view kClientVersion = "16";
constexpr float kPollSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(TitleUI);

void TitleUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    // Without the permission the game quits before any login service is loaded.
    if (!JavaPlugin::GetCheckPermission()) {
        QuitGame();
        return;
    }
    net_disconnect = false;
    SocialLoginManager::Load("SocialLoginManager");
    IOSScript::Instance()->AppleInit();
    StartRoutine(plugin_check());
}

Routine TitleUI::plugin_check() {
    co_await NextFrame();
    while (!FirebaseScript::Instance()->CF) {
        // Looked at on every round, so a service that fails while the player waits ends the wait
        // instead of prolonging it.
        if (FirebaseScript::Instance()->hasFailed()) {
            Title::ReportFailedStart();
            co_return;
        }
        co_await Seconds(kPollSeconds);
    }
    // Takes the flag down while reading it, so one arrival of the file lets one wait through.
    while (!std::exchange(Core::instance->ClientDataSetting, false))
        co_await Seconds(kPollSeconds);
    ObeyManagerFile();
}

void TitleUI::ObeyManagerFile() {
    const ClientData line = Core::instance->ownClientData();
    // The version is compared first, as text and for equality, so a client with another version
    // gets the update box even while access is closed.
    if (line.Version != kClientVersion) {
        UIManager::OpenTextUI(kCannotStart, kUpdateNeeded, TextUIType::Netwrok, callback);
    } else if (line.Access) {
        LoadSceneManager::instance().LogOut = false;
        Next();
    } else {
        UIManager::OpenUI(eUItype::InspectionUI);
    }
}

void TitleUI::Next() {
    UIManager::OpenUI(eUItype::LoginUI);
    OnClose();
}

// Declining leaves the game running at the title; accepting opens the store page first and then
// quits.
void TitleUI::callback(bool isOK) {
    if (!isOK)
        return;
    Application::OpenUrl(Settings::String("store_url"));
    QuitGame();
}

void TitleUI::SessionServer_ReConnectReq() {
    GameNet& net = *GameNet::Instance();
    // The channel needs its new session before ConnectToSessionServer uses it.
    net.Initialize();
    net.TCP().CreateSession();
    Network_Title::ConnectToSessionServer();
}

void TitleUI::QuitGame() {
    Core::QuitGame();
}

} // namespace corvane
