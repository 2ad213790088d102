/*
 * Opens the terms and the privacy page in a browser and keeps the player's answer as text under
 * one preferences key. CheckConsent reads that key, and the consent button overwrites it, sets
 * Agree and closes the screen. Refusing stores nothing and quits the game.
 */
#include "network/login/teams_of_service_ui.h"

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kConsentKey = "ServiceCheck";
constexpr const char* kGiven = "TRUE";
constexpr const char* kNotGiven = "FALSE";
constexpr TextId kNoBrowser{6616};
constexpr TextId kReadItThere{6617};

/// Where no browser opens, the player is given the address to read the page elsewhere.
void OpenPage(const std::string& address) {
    if (!Application::OpenUrl(address))
        UIManager::OpenTextUI(UIBase::GetLanguageText(kNoBrowser),
                              Format(UIBase::GetLanguageText(kReadItThere), address));
}

} // namespace

REGISTER_COMPONENT(TeamsOfServiceUI);

bool TeamsOfServiceUI::CheckConsent() {
    // Writes the default only where the key is absent, since a later call would otherwise wipe out
    // a stored consent.
    if (!Preferences::Has(kConsentKey))
        Preferences::SetString(kConsentKey, kNotGiven);
    // Any stored text without "FALSE" in it counts as consent, so "TRUE" gives true and the
    // default gives false.
    return !Contains(Preferences::GetString(kConsentKey, kNotGiven), kNotGiven);
}

void TeamsOfServiceUI::OnCreate() {
    UIBase::OnCreate();
    BindClick("termsButton", &TeamsOfServiceUI::OnClickBtn_TERM_OF_SERVICE_OPEN);
    BindClick("privacyButton", &TeamsOfServiceUI::OnClickBtn_PRIVACY_POLICY_OPEN);
    BindClick("consentButton", &TeamsOfServiceUI::OnClickBtn_CONSENT);
    BindClick("refuseButton", &TeamsOfServiceUI::OnClickBtn_REFUSAL);
}

void TeamsOfServiceUI::OnClickBtn_TERM_OF_SERVICE_OPEN() {
    OpenPage(Settings::String("terms_url"));
}

void TeamsOfServiceUI::OnClickBtn_PRIVACY_POLICY_OPEN() {
    OpenPage(Settings::String("privacy_url"));
}

void TeamsOfServiceUI::OnClickBtn_CONSENT() {
    Preferences::SetString(kConsentKey, kGiven);
    Preferences::Save();
    // Set before OnClose, so that whatever runs during closing already finds the answer.
    Agree = true;
    OnClose();
}

void TeamsOfServiceUI::OnClickBtn_REFUSAL() {
    Application::Quit();
}

} // namespace corvane
