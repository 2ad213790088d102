/*
 * Signs in with Apple by a quick or a full attempt and exchanges the credential for an identity
 * user. AppleInit picks the attempt from the stored user id and Apple's verdict on it, while the
 * login button goes straight to the full one. Both then take the same path through SignIn,
 * Identify and OnIdentified, with the attempt passed along so that Fail can tell them apart.
 */
#include "network/bridges/ios_script.h"

#include "engine/platform/preferences.h"
#include "foundation/records/user_info.h"
#include "network/bridges/firebase_script.h"
#include "network/bridges/sign_in_choice.h"

namespace corvane {

REGISTER_COMPONENT(IOSScript);

void IOSScript::AppleInit() {
    AppleSignIn& apple = AppleSignIn::current();
    if (!apple.isSupported() || IOSLogin)
        return;
    if (Preferences::Has(AppleUserIdKey))
        apple.AskCredentialState(Preferences::GetString(AppleUserIdKey), {this, &IOSScript::OnCredentialState});
    else
        Begin(Attempt::Quick);
}

void IOSScript::OnClick_Apple_Login() {
    Begin(Attempt::Full);
}

void IOSScript::SignOut() {
    Preferences::Delete(AppleUserIdKey);
    Preferences::Delete(IdTokenKey);
}

void IOSScript::OnCredentialState(AppleSignIn::CredentialState state) {
    // Any state but Authorized means that the stored user cannot simply be resumed, so the full
    // login is run.
    Begin(state == AppleSignIn::CredentialState::Authorized ? Attempt::Quick : Attempt::Full);
}

void IOSScript::Begin(Attempt attempt) {
    // Only one attempt may be waiting for the services; a new one replaces it.
    signIn_.Stop();
    signIn_ = StartRoutine(SignIn(attempt));
}

Routine IOSScript::SignIn(Attempt attempt) {
    co_await Until([] { return MyAccount().session_server_connect && FirebaseScript::Instance()->CF; });

    // Apple receives the hashed nonce and the identity service the raw one, so the service can
    // check that the token belongs to this request. The callback keeps its own copy of the raw
    // text, since it may outlive this routine.
    const Nonce nonce = Nonce::Make();
    const auto onAnswer = [this, attempt, raw = nonce.raw](const std::optional<AppleSignIn::Credential>& credential) {
        if (credential)
            Identify(attempt, *credential, raw);
        else
            Fail(attempt);
    };
    if (attempt == Attempt::Quick)
        AppleSignIn::current().QuickLogin(nonce.hashed, {this, onAnswer});
    else
        AppleSignIn::current().Login(nonce.hashed, {this, onAnswer});
}

void IOSScript::Identify(Attempt attempt, const AppleSignIn::Credential& credential, std::string rawNonce) {
    Identity::current().SignIn(
        {Identity::Issuer::Apple, credential.identityToken, std::move(rawNonce), credential.authorizationCode},
        {this, [=, this](ServiceOutcome outcome) { OnIdentified(attempt, credential, outcome); }});
}

void IOSScript::OnIdentified(Attempt attempt, const AppleSignIn::Credential& credential, ServiceOutcome outcome) {
    const std::optional<Identity::User> user = Identity::current().user();
    if (outcome != ServiceOutcome::Success || !user) {
        Fail(attempt);
        return;
    }
    // Apple gives the name only at the first authorisation, so an empty one must not replace the
    // name already set.
    if (!credential.fullName.empty())
        Identity::current().SetDisplayName(credential.fullName);
    MyAccount().platform_type = PlatformType::Apple;
    MyAccount().platform_id = user->email;
    IOSLogin = true;
    // Stored only after the identity service has agreed, so the next AppleInit does not ask about
    // a user who never got in.
    Preferences::SetString(AppleUserIdKey, credential.userId);
}

void IOSScript::Fail(Attempt attempt) {
    // The quick attempt runs unasked, so its failure matters only where the login screen waits for it.
    if (attempt == Attempt::Full || StoredSignInChoice() == SignInChoice::Apple)
        AbandonSignIn();
}

} // namespace corvane
