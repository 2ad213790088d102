/*
 * Signs in through a chain of callbacks and routines: authenticate with Google, wait for its ID
 * token, then present that token to the identity service. Only the last step fills the account
 * record and sets GPGSLogin, and a failure reported by either service ends in AbandonSignIn.
 */
#include "network/bridges/gpgs_script.h"

#include "engine/platform/sign_in.h"
#include "foundation/records/user_info.h"
#include "network/bridges/firebase_script.h"
#include "network/bridges/sign_in_choice.h"

namespace corvane {

REGISTER_COMPONENT(GPGSscript);

void GPGSscript::GPGSinit() {
    GoogleSignIn::current().Activate({.wantsServerAuthCode = true, .wantsIdToken = true, .wantsEmail = true});
    GPGSConnected = true;
}

void GPGSscript::AutoLogin() {
    // One may still be waiting for a session server that never answered.
    autoLogin_.Stop();
    autoLogin_ = StartRoutine(doAutoLogin());
}

void GPGSscript::GoogleLoginToggle(bool toggle) {
    if (toggle) {
        GoogleSignIn::current().Authenticate({this, &GPGSscript::OnAuthenticated});
        return;
    }
    // Signing out ends both sessions, the identity service's and Google's own.
    Identity::current().SignOut();
    GoogleSignIn::current().SignOut();
    GPGSLogin = false;
}

Routine GPGSscript::doAutoLogin() {
    // Waits without a time limit for both GPGSinit and the session server, so AutoLogin may be
    // called before either is ready.
    co_await Until([this] { return GPGSConnected && MyAccount().session_server_connect; });
    co_await Until([this] { return FirebaseScript::Instance()->CF || !GPGSLogin; });
    GoogleLoginToggle(true);
}

void GPGSscript::OnAuthenticated(ServiceOutcome outcome) {
    if (outcome == ServiceOutcome::Success)
        StartRoutine(coLogin());
    else
        AbandonSignIn();
}

Routine GPGSscript::coLogin() {
    // Authentication can succeed before the token is there, and an empty one would be useless to
    // the identity service.
    co_await Until([] { return !GoogleSignIn::current().idToken().empty(); });
    Identity::current().SignIn({.issuer = Identity::Issuer::Google, .token = GoogleSignIn::current().idToken()},
                               {this, &GPGSscript::OnIdentified});
}

void GPGSscript::OnIdentified(ServiceOutcome outcome) {
    const std::optional<Identity::User> user = Identity::current().user();
    if (outcome != ServiceOutcome::Success || !user) {
        AbandonSignIn();
        return;
    }
    // The record is filled before the flag is set, so whoever sees GPGSLogin true finds the Google
    // user in it.
    MyAccount().platform_type = PlatformType::Google;
    MyAccount().platform_id = user->email;
    GPGSLogin = true;
}

} // namespace corvane
