/*
 * Covers the ways to sign in and out: Google, Facebook, Apple, a typed id and a stored choice that
 * is taken up again at the next start. The AutoLogin preference carries the choice from one start
 * to the next, and 0 stands for none, which brings the buttons up. Most tests set the preference
 * and the service settings first, let the title screen act on them, and then read the last login
 * request or check that the buttons are back. The final test feeds the Facebook friend list with
 * good, empty and broken answers.
 */
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/bridges/facebook_script.h"
#include "network/bridges/ios_script.h"
#include "network/login/log_out.h"
#include "server/core/web_host.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using namespace std::string_literals;

class SignInJourney : public LobbyJourney {
protected:
    // Call this before the title screen runs, because the stored choice decides there whether the
    // buttons appear.
    static void StoreChoice(int choice) { Preferences::SetInt("AutoLogin", choice); }

    // Expects the title with both buttons and no sign-in under way. The default of -1 tells a
    // missing preference from a stored 0, so the choice must really have been written back.
    void ExpectChoice() {
        Wait("LoginUI");
        Run(0.5f);
        EXPECT_TRUE(IsShown("googleButton") && IsShown("facebookButton"));
        EXPECT_FALSE(IsShown("startButton") || IsShown("signingIn") || IsShown("typedLogin"));
        EXPECT_EQ(Preferences::GetInt("AutoLogin", -1), 0);
    }

    // Takes the latest body because some tests log in more than once. At least one such request
    // must have been received, as back() needs an element.
    std::string LastBody(CommandId command) { return std::string{CharsOf(standIn.tcp.Bodies(command).back())}; }
};

/// An old phone that knows its country only from its number.
class ThaiPhone final : public DevicePlugin {
    // The country comes as the word "null", not as a missing answer, so the client has to see
    // through the text and go on to the number's country.
    std::optional<std::string> Ask(std::string_view method) override {
        if (method == "GetCountry")
            return "null";
        if (method == "GetNumberCountry")
            return "th";
        return method == "getDevicesOs" ? std::optional{"8.1.0"s} : std::nullopt;
    }
    void RequestPermissions() override {}
    bool hasPermissions() const override { return true; }
};

TEST_F(SignInJourney, EveryFailedOrCancelledSignInBringsTheButtonsBack) {
    StoreChoice(0);
    const std::pair<const char*, const char*> cases[] = {{"googleButton", "google"},
                                                         {"googleButton", "identity"},
                                                         {"facebookButton", "facebook"},
                                                         {"facebookButton", "identity"}};
    ExpectChoice();
    for (const auto& [button, service] : cases) {
        for (const char* setting : {"failing_services", "cancelled_services"}) {
            SCOPED_TRACE(setting + " "s + service);
            Set(setting, service);
            Tap(button);
            // The button must vanish at once. Without this check ExpectChoice could pass on a
            // title that never reacted to the tap.
            EXPECT_FALSE(IsShown(button));
            ExpectChoice();
            // Cleared so that the next pass fails through its own service alone.
            Set(setting, "");
        }
    }
}

class UselessChoice : public SignInJourney, public testing::WithParamInterface<int> {};

// A stored 1 signs in again in the Apple tests, but the platform is not set to ios here, so it is
// as useless as 7. ExpectChoice also wants the preference back at 0.
TEST_P(UselessChoice, IsForgotten) {
    StoreChoice(GetParam());
    ExpectChoice();
}

INSTANTIATE_TEST_SUITE_P(Stored, UselessChoice, testing::Values(1, 7));

TEST_F(SignInJourney, OnlyGoogleSendsTheDevicesCountry) {
    DevicePlugin::Install<ThaiPhone>();
    PressStart();
    // The first byte differs by service: 5 for Google here, 7 for Facebook below and 6 for Apple
    // in the next test. The last four bytes hold 2 for this phone's country, but 0 when the same
    // phone signs in through Facebook.
    EXPECT_EQ(LastBody(30000), "\5\0\0\0player@local.invalid\0\2\0\0\0"s);

    WaitForLobby();
    LogOut();
    ExpectChoice();
    EXPECT_EQ(Game_Optione::instance().OptimizationValue(), 1);
    Tap("facebookButton");
    PressStart();
    EXPECT_EQ(LastBody(30002), "local-player\0\1\0\0\0"s);
    EXPECT_EQ(LastBody(30000), "\7\0\0\0local-player\0\0\0\0\0"s);
    Wait("Popup_Create_Nickname");
}

TEST_F(SignInJourney, AnAuthorisedAppleUserIsSignedInAgain) {
    Set("platform", "ios");
    StoreChoice(1);
    Preferences::SetString("AppleUserIdKey", "local-player");
    PressStart();
    EXPECT_EQ(LastBody(30000), "\6\0\0\0player@local.invalid\0\0\0\0\0"s);

    LogOut();
    // Logging out has to clear the stored Apple id as well as the running session, or the next
    // start could sign the same user in again.
    EXPECT_FALSE(Preferences::Has("AppleUserIdKey") || IOSScript::Instance()->IOSLogin || Identity::current().user());
}

TEST_F(SignInJourney, AFailedAppleSignInBringsTheButtonsBack) {
    Set("platform", "ios");
    Set("failing_services", "apple");
    StoreChoice(1);
    Preferences::SetString("AppleUserIdKey", "revoked");
    ExpectChoice();
}

// ExpectChoice does not fit here, since it wants the typed login hidden. The typed name gets a
// domain added and is sent with the same first byte as a Google login.
TEST_F(SignInJourney, ATypedIdLogsInWhereTheSettingsAllowIt) {
    Set("typed_login", "true");
    StoreChoice(0);
    Wait("LoginUI");
    Type("id", "tester");
    Shot("typed-login");
    Tap("typedLoginButton");
    EXPECT_EQ(LastBody(30000), "\5\0\0\0tester@local.invalid\0\0\0\0\0"s);
}

// Linking is not signing in: whether it is cancelled or succeeds, the stored choice, the platform
// type and the signed-in user stay those of Google. Request 30002 carries 1 after the name when
// the link is made and 0 when it is taken off.
TEST_F(SignInJourney, AFacebookLinkLeavesTheGoogleSignInAlone) {
    EnterLobby();
    FacebookScript& facebook = *FacebookScript::Instance();
    facebook.FacebookInitialize();
    Set("cancelled_services", "facebook");
    facebook.FacebookLoginToggle(true);
    Step(3);
    EXPECT_EQ(Preferences::GetInt("AutoLogin"), 2);

    Set("cancelled_services", "");
    facebook.FacebookLoginToggle(true);
    Step(3);
    EXPECT_EQ(LastBody(30002), "local-player\0\1\0\0\0"s);
    EXPECT_EQ(MyAccount().platform_type, PlatformType::Google);
    EXPECT_FALSE(facebook.FBLogin);

    facebook.FacebookLoginToggle(false);
    EXPECT_EQ(LastBody(30002), "local-player\0\0\0\0\0"s);
    EXPECT_TRUE(Identity::current().user());
}

/// Answers every query with one text.
class FacebookWithFriends final : public FacebookSignIn {
public:
    // Set this before the friend menu is opened. An empty optional stands for a query that brought
    // nothing.
    std::optional<std::string> answer;

private:
    void Initialize(Reply<>, Reply<bool>) override {}
    bool isInitialized() const override { return true; }
    void ReportActivation() override {}
    void LogIn(std::vector<std::string>, Reply<ServiceOutcome>) override {}
    void LogOut() override {}
    std::optional<AccessToken> accessToken() const override { return std::nullopt; }
    // Replies before it returns, so the caller's handler runs inside its own call to Query.
    void Query(std::string, Reply<std::optional<std::string>> reply) override { reply(answer); }
};

TEST_F(SignInJourney, TheWaitForFacebookFriendsEndsWhateverGoesWrong) {
    EnterLobby();
    const std::string picture = Resources::ReadText("Images/Character/DELTA", ".png").value();
    standIn.server().web().Publish("/ann.png", picture, "image/png");
    // The first friend's picture fails once, yet that friend must be listed at the end. The second
    // friend's picture is never published, and the third entry has no name and a number for its
    // picture; neither may appear.
    standIn.server().web().FailNext("/ann.png", 1);
    const std::string host = Replace(Settings::String("manager_url"), standIn.server().web().managerPath(), "");
    const std::string friends = Replace(R"({"data": [
        {"id": "1", "name": "Ann", "picture": {"data": {"url": "HOST/ann.png"}}},
        {"id": "2", "name": "Bob", "picture": {"data": {"url": "HOST/gone.png"}}},
        {"id": "3", "picture": 7}]})",
                                        "HOST", host);

    auto& provider = FacebookSignIn::Install<FacebookWithFriends>();
    // The first element gives the list its type, and the last one, {}, is an optional without a
    // value. The three later answers must not empty the list that the first one filled.
    for (const std::optional<std::string>& answer : {std::optional{friends}, {R"({"data": []})"}, {"<"}, {}}) {
        provider.answer = answer;
        UIManager::OpenWaiting();
        FacebookScript::Instance()->DealWidthFBMenu(true);
        WaitUntilClosed("Popup_LoadingUI", 2);
    }
    ASSERT_EQ(FacebookScript::Instance()->FBlist.size(), 1U);
    EXPECT_EQ(FacebookScript::Instance()->FBlist.at("1").name, "Ann");
}

} // namespace
} // namespace corvane
