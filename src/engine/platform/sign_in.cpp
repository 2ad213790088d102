/*
 * Signs a player in without any outside service, in two stages. A platform provider, Google,
 * Facebook or Apple, first issues a token built by LocalToken; LocalIdentity then builds the token
 * it expects and accepts only an equal one. The setting "account" supplies the user id, the name
 * and the e-mail address, and LocalOutcome decides whether a step succeeds. The providers keep
 * their state in memory, so a new run starts signed out.
 */
#include "engine/platform/sign_in.h"

#include "engine/core/settings.h"
#include "engine/platform/application.h"

#include <QCryptographicHash>
#include <QUuid>

namespace corvane {
namespace {

// With the account "player1" this is "local-player1". It is built anew at each call, so it follows
// the setting.
std::string LocalUserId() {
    return "local-" + Settings::String("account");
}

/// A local token is no secret: it only says which nonce it was made for.
std::string LocalToken(std::string_view hashedNonce = {}) {
    // Without a nonce the token is the bare prefix, which is what Google and Facebook hand out.
    // LocalIdentity compares whole tokens, so both sides have to build them here.
    return "local-token:" + std::string{hashedNonce};
}

class LocalGoogle final : public GoogleSignIn {
public:
    void Activate(const Configuration& configuration) override { givesIdToken_ = configuration.wantsIdToken; }

    void Authenticate(Reply<ServiceOutcome> reply) override {
        const ServiceOutcome outcome = LocalOutcome("google");
        // An attempt that fails or is cancelled also ends an earlier sign-in.
        isSignedIn_ = outcome == ServiceOutcome::Success;
        reply(outcome);
    }

    // Needs both a successful Authenticate and an Activate that asked for the token; otherwise the
    // text is empty.
    std::string idToken() const override { return isSignedIn_ && givesIdToken_ ? LocalToken() : ""; }
    void SignOut() override { isSignedIn_ = false; }

private:
    bool givesIdToken_ = false;
    bool isSignedIn_ = false;
};

class LocalFacebook final : public FacebookSignIn {
public:
    // The flag is up as soon as this returns, while `done` arrives through the posted reply. The
    // second reply is dropped, as no pages cover the game here.
    void Initialize(Reply<> done, Reply<bool>) override {
        isInitialized_ = true;
        done();
    }
    bool isInitialized() const override { return isInitialized_; }
    void ReportActivation() override {}

    void LogIn(std::vector<std::string>, Reply<ServiceOutcome> reply) override {
        const ServiceOutcome outcome = LocalOutcome("facebook");
        // A failed or cancelled attempt keeps the token of an earlier login.
        if (outcome == ServiceOutcome::Success)
            token_ = AccessToken{LocalUserId(), LocalToken()};
        reply(outcome);
    }
    void LogOut() override { token_.reset(); }
    std::optional<AccessToken> accessToken() const override { return token_; }

    void Query(std::string, Reply<std::optional<std::string>> reply) override {
        // Nobody logged in counts as an error. Otherwise the answer is an empty list, whatever the
        // request was.
        const bool answers = token_ && LocalOutcome("facebook") == ServiceOutcome::Success;
        reply(answers ? std::optional<std::string>{R"({"data":[]})"} : std::nullopt);
    }

private:
    bool isInitialized_ = false;
    std::optional<AccessToken> token_;
};

class LocalApple final : public AppleSignIn {
public:
    bool isSupported() const override { return Application::platform() == Platform::Ios; }

    void AskCredentialState(std::string userId, Reply<CredentialState> reply) override {
        // The answer is remembered, because QuickLogin depends on it: until this has been asked
        // with the local user's id, QuickLogin replies with nothing. A question about another id
        // takes the permission back. Login neither needs the flag nor sets it.
        isAuthorized_ = userId == LocalUserId();
        reply(isAuthorized_ ? CredentialState::Authorized : CredentialState::NotFound);
    }

    void QuickLogin(std::string hashedNonce, LoginReply reply) override {
        // The name stays empty, since a full name is told only at the first sign-in.
        reply(isAuthorized_ ? Issue(hashedNonce, "") : std::nullopt);
    }

    void Login(std::string hashedNonce, LoginReply reply) override {
        reply(Issue(hashedNonce, Settings::String("account")));
    }

private:
    static std::optional<Credential> Issue(std::string_view hashedNonce, std::string fullName) {
        if (LocalOutcome("apple") != ServiceOutcome::Success)
            return std::nullopt;
        return Credential{LocalUserId(), LocalToken(hashedNonce), "local-code", std::move(fullName)};
    }

    bool isAuthorized_ = false;
};

class LocalIdentity final : public Identity {
public:
    void CheckDependencies(Reply<ServiceOutcome> reply) override { reply(LocalOutcome("dependencies")); }

    void SignIn(Credential credential, Reply<ServiceOutcome> reply) override {
        // Apple's token was made for the hashed nonce, so the raw one is hashed again here and
        // must give the same digest. A raw nonce from another attempt gives another digest, and
        // the sign-in fails. For the other issuers the digest is empty, and the bare prefix is
        // expected.
        const std::string digest = credential.issuer == Issuer::Apple ? Nonce::Digest(credential.rawNonce) : "";
        const ServiceOutcome outcome =
            credential.token == LocalToken(digest) ? LocalOutcome("identity") : ServiceOutcome::Failed;
        // A sign-in that does not succeed leaves the present user in place. One that does starts
        // with an empty display name, until SetDisplayName fills it.
        if (outcome == ServiceOutcome::Success)
            user_ = User{LocalEmail(), ""};
        reply(outcome);
    }

    std::optional<User> user() const override { return user_; }
    void SetDisplayName(std::string name) override {
        if (user_)
            user_->displayName = std::move(name);
    }
    void SignOut() override { user_.reset(); }

private:
    std::optional<User> user_;
};

} // namespace

std::unique_ptr<GoogleSignIn> GoogleSignIn::MakeLocal() {
    return std::make_unique<LocalGoogle>();
}

std::unique_ptr<FacebookSignIn> FacebookSignIn::MakeLocal() {
    return std::make_unique<LocalFacebook>();
}

std::unique_ptr<AppleSignIn> AppleSignIn::MakeLocal() {
    return std::make_unique<LocalApple>();
}

std::unique_ptr<Identity> Identity::MakeLocal() {
    return std::make_unique<LocalIdentity>();
}

// The raw text is a random UUID of 36 characters, dashes included. Both forms come from the same
// text, which is what lets SignIn match them later.
Nonce Nonce::Make() {
    const std::string raw = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return {raw, Digest(raw)};
}

std::string Nonce::Digest(std::string_view raw) {
    // The 32 bytes of the hash become 64 characters.
    return QCryptographicHash::hash(QByteArrayView{raw}, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string LocalEmail() {
    return Settings::String("account") + "@local.invalid";
}

} // namespace corvane
