#pragma once

#include "foundation/screens/ui_base.h"
#include "network/wire/codes.h"

namespace corvane {

enum class SignInChoice;

/// Offers the platform sign-ins or starts the stored one, and then the button that begins the login.
class LoginUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    /// Starts the stored sign-in, or offers the choice.
    void LoginButtonInit();
    void IOSLoginButton();
    void GoogleLoginButton();
    void FacebookLoginButton();
    /// Shows the blinking start button, or hides it.
    void ActivePlatformLoginButton(bool check);
    void OnClick_PlatformInfo_Req();
    void Onclick_Quit();

    /// Sends the account record's platform and id.
    static void SendPlatformLogin(std::int32_t country);
    /// Sends the session login.
    void Login_Req() const;

    /// The account's serial, from the answer to the platform login.
    std::int32_t platform_usn = 0;

private:
    void Update() override;
    void OnBackKey();

    static void CheckService();
    static eCountyType GetCountryCode();
    void OfferChoice();
    void ShowChoice(bool isShown);
    void Choose(SignInChoice choice);
    /// Takes the typed id for a Google account, where the settings allow that.
    bool SignInAsTyped();
    Routine CheckFirebase();
    Routine LoginCheckLoop();
    Routine Blink();

    Ref<InputField> id;
    Ref<Object> typedLogin;
    Ref<Object> platform_login_start_button;
    Ref<Image> caption;
    Ref<Object> apple_login_button;
    Ref<Object> google_login_button;
    Ref<Object> facebook_login_button;
    Ref<Object> signingIn;

    RoutineHandle watch_;
    RoutineHandle blink_;
};

} // namespace corvane
