#include "support/lobby_journey.h"

#include "engine/core/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sign_in.h"
#include "foundation/scenes/load_scene_manager.h"
#include "network/bridges/sign_in_choice.h"

namespace corvane {
namespace {
/// Enough for the answers to what the lobby asks when it opens.
constexpr int kSettlingFrames = 8;
} // namespace

LobbyJourney::LobbyJourney() {
    Preferences::SetString("ServiceCheck", "TRUE");
    StoreSignInChoice(SignInChoice::Google);
    server::Account& account = standIn.AccountOf("Robin");
    account.platformId = LocalEmail();
    usn_ = account.usn;
}

server::Account& LobbyJourney::robin() {
    server::Account* account = standIn.server().accounts().Find(usn_);
    if (!account)
        GiveUp("Robin's account is gone");
    return *account;
}

void LobbyJourney::EnterLobby() {
    PressStart();
    WaitForLobby();
}

void LobbyJourney::PressStart() {
    HurryUntil([] { return IsShown("LoginUI/startButton"); });
    Tap("LoginUI/startButton");
}

void LobbyJourney::WaitForLobby() {
    HurryUntil([] { return Scenes::current() == "Lobby" && !LoadSceneManager::isLoading(); });
    Step(kSettlingFrames);
}

void LobbyJourney::HurryUntil(const std::function<bool()>& isDone, float seconds) {
    const float usualLength = std::exchange(frameLength, World::kLongestFrame);
    RunUntil(isDone, seconds);
    frameLength = usualLength;
}

} // namespace corvane
