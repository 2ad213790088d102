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
/// A not-today choice made on the last day of the calendar.
constexpr int kNeverAgain = 99991231;
} // namespace

LobbyJourney::LobbyJourney() {
    Preferences::SetString("ServiceCheck", "TRUE");
    // The event sale greets a player at every lobby entry and would cover the lobby in every journey; the sale's own
    // journeys clear this choice.
    Preferences::SetInt("EventItemOpenCheck", 0);
    Preferences::SetInt("EventItemOpenDate", kNeverAgain);
    // On a phone the event's web page comes first, under a choice of its own.
    Preferences::SetInt("WebItemOpenCheck", 0);
    Preferences::SetInt("WebItemOpenDate", kNeverAgain);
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
