/*
 * Keeps the automatic sign-in choice in the preferences and clears it when a sign-in is abandoned.
 */
#include "network/bridges/sign_in_choice.h"

#include "engine/platform/preferences.h"
#include "engine/platform/sign_in.h"
#include "foundation/screens/ui_manager.h"
#include "network/login/login_ui.h"

namespace corvane {
namespace {
constexpr std::string_view kAutoLoginKey = "AutoLogin";
} // namespace

SignInChoice StoredSignInChoice() {
    const auto choice = static_cast<SignInChoice>(Preferences::GetInt(kAutoLoginKey));
    // A stored 7 matches no platform and gives None; so does 1 where Apple sign-in is unsupported,
    // though the stored number stays.
    const bool isUsable = choice == SignInChoice::Google || choice == SignInChoice::Facebook ||
                          (choice == SignInChoice::Apple && AppleSignIn::current().isSupported());
    return isUsable ? choice : SignInChoice::None;
}

void StoreSignInChoice(SignInChoice choice) {
    Preferences::SetInt(kAutoLoginKey, static_cast<int>(choice));
}

void AbandonSignIn() {
    StoreSignInChoice(SignInChoice::None);
    Preferences::Save();
    // The login screen may not be open.
    if (auto* login = UIManager::FindUI<LoginUI>())
        login->LoginButtonInit();
}

} // namespace corvane
