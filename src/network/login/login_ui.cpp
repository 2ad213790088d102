/*
 * Takes the player from a platform sign-in to the login messages. Opening the screen starts the
 * stored sign-in or offers the buttons, while a routine polls the platform scripts and brings up
 * the start button once one of them reports a sign-in. A press on it sends the platform and id
 * from the account record; a typed login fills those fields itself. Login_Req is a later step,
 * because it sends platform_usn, which is known only from the answer to the first message.
 */
#include "network/login/login_ui.h"

#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/popups/popup_loading_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/widgets/button_animation.h"
#include "network/bridges/facebook_script.h"
#include "network/bridges/firebase_script.h"
#include "network/bridges/gpgs_script.h"
#include "network/bridges/ios_script.h"
#include "network/bridges/java_plugin.h"
#include "network/bridges/sign_in_choice.h"
#include "network/login/teams_of_service_ui.h"
#include "network/send.h"
#include "network/title/core.h"

namespace corvane {
namespace {

// The session server wants these with every login, and alone knows what they mean.
constexpr std::uint16_t kClientNumber = 1244;
constexpr std::string_view kClientId = "rljb_237809";
constexpr std::int64_t kClientStamp = 1149685200;
constexpr std::string_view kClientCode = "0010";

constexpr float kWatchSeconds = 0.1f;
// Time for a change of alpha by a full 1: a frame of 0.019 seconds moves it by 0.02.
constexpr float kFadeSeconds = 0.95f;
constexpr float kFaintestCaption = 0.1f;
/// A phone with an older system starts with less detail.
constexpr float kFirstFastOsVersion = 10;

// The codes stand in capitals because GetCountryCode raises the answer to capitals before it
// searches here.
constexpr std::pair<std::string_view, eCountyType> kCountries[] = {
    {"PH", eCountyType::Philippines}, {"TH", eCountyType::Thailand},  {"ID", eCountyType::Indonesia},
    {"MY", eCountyType::Malaysia},    {"SG", eCountyType::Singapore}, {"VN", eCountyType::Vietnam},
};

// A login through either of these goes out with eCountyType::None instead of the device's country.
bool IsSignedInWithoutCountry() {
    return IOSScript::Instance()->IOSLogin || FacebookScript::Instance()->FBLogin;
}

bool IsSignedIn() {
    return GPGSscript::Instance()->GPGSLogin || IsSignedInWithoutCountry();
}

} // namespace

REGISTER_COMPONENT(LoginUI);

void LoginUI::OnCreate() {
    UIBase::OnCreate();
    Bind(id, "id");
    Bind(typedLogin, "typedLogin");
    Bind(platform_login_start_button, "startButton");
    Bind(caption, "caption");
    Bind(apple_login_button, "appleButton");
    Bind(google_login_button, "googleButton");
    Bind(facebook_login_button, "facebookButton");
    Bind(signingIn, "signingIn");
    BindClick("startButton", &LoginUI::OnClick_PlatformInfo_Req);
    BindClick("typedLoginButton", &LoginUI::OnClick_PlatformInfo_Req);
    BindClick("googleButton", &LoginUI::GoogleLoginButton);
    BindClick("facebookButton", &LoginUI::FacebookLoginButton);
    // A press needs both calls. The stored choice runs IOSLoginButton alone, which only records
    // the choice and hides the buttons.
    BindClick("appleButton", [this] {
        IOSLoginButton();
        IOSScript::Instance()->OnClick_Apple_Login();
    });
    BindClick("quitButton", &LoginUI::Onclick_Quit);
}

void LoginUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    id->SetText("");
    LoginButtonInit();
    // Kept for the request that the start button sends later.
    JavaPlugin::instance().CountryType = GetCountryCode();
    JavaPlugin::instance().DeviceModel = JavaPlugin::GetModelName();
    UIManager::CloseUI(eUItype::LoadingUI);
    CheckService();
}

void LoginUI::CheckService() {
    if (!TeamsOfServiceUI::CheckConsent())
        UIManager::OpenUI<TeamsOfServiceUI>();
}

eCountyType LoginUI::GetCountryCode() {
    // The sources are asked in turn, and the first one with a real answer decides, even if its
    // country is not in the table. "null" and then "vn" gives Vietnam, while "KR" gives None
    // without asking the next source.
    for (const auto ask :
         {JavaPlugin::GetCountryCode, JavaPlugin::getCountryUsingcontext, JavaPlugin::GetNumberCountry}) {
        const std::string answer = ask();
        if (answer.empty() || answer == "null")
            continue;
        const auto known =
            std::ranges::find_if(kCountries, [&](const auto& row) { return row.first == ToUpper(answer); });
        return known == std::end(kCountries) ? eCountyType::None : known->second;
    }
    return eCountyType::None;
}

void LoginUI::LoginButtonInit() {
    // The start button has to be hidden before the switch, since ShowChoice looks at it to decide
    // whether the signingIn notice is shown.
    ActivePlatformLoginButton(false);
    switch (StoredSignInChoice()) {
    case SignInChoice::None: OfferChoice(); break;
    case SignInChoice::Apple: IOSLoginButton(); break;
    case SignInChoice::Google: GoogleLoginButton(); break;
    case SignInChoice::Facebook: FacebookLoginButton(); break;
    }
    // The screen can open again while the last watch still polls, so that one is stopped first.
    // The new one starts after the switch because its success hides the signingIn notice that the
    // switch may have shown.
    watch_.Stop();
    watch_ = StartRoutine(LoginCheckLoop());
}

void LoginUI::OfferChoice() {
    StoreSignInChoice(SignInChoice::None);
    Preferences::Save();
    // A system number of 9 sets the option to 1, and 10 sets it to 0. This runs whenever no choice
    // is stored, so also after a logout.
    const bool isOldPhone = JavaPlugin::OsNumberBack(JavaPlugin::getDevicesOs()) < kFirstFastOsVersion;
    Game_Optione::instance().OptimizationValue.Set(isOldPhone ? 1 : 0);
    ShowChoice(true);
}

void LoginUI::ShowChoice(bool isShown) {
    apple_login_button->SetActive(false);
    google_login_button->SetActive(isShown);
    facebook_login_button->SetActive(isShown);
    typedLogin->SetActive(isShown && Settings::Bool("typed_login"));
    signingIn->SetActive(!isShown && !platform_login_start_button->active());
}

// The choice is stored when the attempt begins, not when it succeeds, so the next LoginButtonInit
// starts the same platform again whatever came of this one.
void LoginUI::Choose(SignInChoice choice) {
    ShowChoice(false);
    StoreSignInChoice(choice);
}

void LoginUI::IOSLoginButton() {
    Choose(SignInChoice::Apple);
}

void LoginUI::GoogleLoginButton() {
    Choose(SignInChoice::Google);
    GPGSscript::Instance()->GPGSinit();
    GPGSscript::Instance()->AutoLogin();
}

void LoginUI::FacebookLoginButton() {
    Choose(SignInChoice::Facebook);
    StartRoutine(CheckFirebase());
}

Routine LoginUI::CheckFirebase() {
    // The button's handler returns at once, and the Facebook calls follow when CF turns true.
    co_await Until([] { return FirebaseScript::Instance()->CF; });
    FacebookScript::Instance()->FacebookInitialize();
    FacebookScript::Instance()->FacebookAutoLogin();
}

Routine LoginUI::LoginCheckLoop() {
    while (!IsSignedIn())
        co_await Seconds(kWatchSeconds);
    ActivePlatformLoginButton(true);
}

void LoginUI::ActivePlatformLoginButton(bool check) {
    platform_login_start_button->SetActive(check);
    signingIn->SetActive(false);
    // Stopped in both cases: a second call with true would otherwise leave two routines writing
    // the caption's alpha.
    blink_.Stop();
    if (check)
        blink_ = StartRoutine(Blink());
}

Routine LoginUI::Blink() {
    for (;;) {
        // Fades from 1 to about 0.1 in 0.855 seconds, then jumps to 0 and rises to 1 in 0.95. The
        // steps follow the frame time, so the pace is the same at any frame rate.
        for (float alpha = 1; alpha > kFaintestCaption; alpha -= Time::delta() / kFadeSeconds) {
            caption->SetAlpha(alpha);
            co_await NextFrame();
        }
        for (float alpha = 0; alpha < 1; alpha += Time::delta() / kFadeSeconds) {
            caption->SetAlpha(alpha);
            co_await NextFrame();
        }
    }
}

void LoginUI::OnClick_PlatformInfo_Req() {
    if (!IsSignedIn() && !SignInAsTyped())
        return;
    // True for a Google sign-in alone. A typed login is signed in to no platform, so it sends None
    // as well.
    const bool sendsCountry = IsSignedIn() && !IsSignedInWithoutCountry();
    SendPlatformLogin(static_cast<std::int32_t>(sendsCountry ? JavaPlugin::instance().CountryType : eCountyType::None));
    ActivePlatformLoginButton(false);
    UIManager::OpenLoadingUI(LoadingType::Login);
}

bool LoginUI::SignInAsTyped() {
    // Nothing proves that the account is the player's own, so this is for test servers only.
    if (!Settings::Bool("typed_login") || id->text().empty())
        return false;
    // Fills the fields that SendPlatformLogin reads, so that a typed login goes on like a platform
    // one. The id "anna" with a suffix "_t" is sent as "anna_t".
    LobbyUserData& user = MyAccount();
    user.platform_id = id->text() + Settings::String("typed_login_suffix");
    user.platform_type = PlatformType::Google;
    user.nCode = 0;
    return true;
}

void LoginUI::SendPlatformLogin(std::int32_t country) {
    SendToSessionServer(QV_PLATFORM_LOGIN_REQ, I32(MyAccount().platform_type), MyAccount().platform_id, country);
}

void LoginUI::Login_Req() const {
    SendToSessionServer(QV_LOGIN_REQ, kClientNumber, platform_usn, kClientId, kClientStamp, kClientCode,
                        Settings::String("login_token"));
}

void LoginUI::Onclick_Quit() {
    Core::QuitGame();
}

void LoginUI::Update() {
    if (Input::WentDown(Key::Escape))
        OnBackKey();
}

void LoginUI::OnBackKey() {
    ButtonAnimation::PlayButtonSound();
    const std::vector<UIBase*> popups = UIManager::GetUIGroupList(eUIGroup::PopUp);
    // The first open popup in the list takes the key; the question about quitting comes only when
    // none is open.
    if (const auto shown = std::ranges::find_if(popups, &UIBase::isOpen); shown != popups.end()) {
        // Under the waiting popup the road is under way, and its own time limit ends it with a way on; taking the
        // popup away would leave the player only the quit button.
        if (!dynamic_cast<Popup_LoadingUI*>(*shown))
            (*shown)->OnClose();
        // Reached under the waiting popup too, where the key is used up without effect.
        return;
    }
    Core::AskToQuit();
}

} // namespace corvane
