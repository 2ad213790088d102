#pragma once

#include "engine/platform/service.h"

#include <optional>

namespace corvane {

/// The games platform of a Google account. Its local provider is "google".
class GoogleSignIn : public Service<GoogleSignIn> {
public:
    struct Configuration {
        bool wantsServerAuthCode = false;
        bool wantsIdToken = false;
        bool wantsEmail = false;
    };

    static std::unique_ptr<GoogleSignIn> MakeLocal();

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void Authenticate(Reply<ServiceOutcome> reply) = 0;
    /// Empty until some time after the authentication. Like every token it is a secret.
    virtual std::string idToken() const = 0;
    virtual void SignOut() = 0;
};

/// The Facebook client. Its local provider is "facebook".
class FacebookSignIn : public Service<FacebookSignIn> {
public:
    struct AccessToken {
        std::string userId;
        std::string text;
    };

    static std::unique_ptr<FacebookSignIn> MakeLocal();

    /// `gameShown` is called whenever the client's own pages cover the game or give it back.
    virtual void Initialize(Reply<> done, Reply<bool> gameShown) = 0;
    virtual bool isInitialized() const = 0;
    virtual void ReportActivation() = 0;

    virtual void LogIn(std::vector<std::string> readPermissions, Reply<ServiceOutcome> reply) = 0;
    virtual void LogOut() = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<AccessToken> accessToken() const = 0;

    /// A GET on the graph. The reply is its JSON text, or nothing after an error.
    virtual void Query(std::string request, Reply<std::optional<std::string>> reply) = 0;
};

/// Sign in with Apple. Its local provider is "apple", and exists on the platform "ios" only.
class AppleSignIn : public Service<AppleSignIn> {
public:
    enum class CredentialState { Authorized, Revoked, NotFound, Error };

    struct Credential {
        std::string userId;
        std::string identityToken;
        std::string authorizationCode;
        /// Told at the first sign-in only.
        std::string fullName;
    };
    /// Nothing after a cancellation or an error.
    using LoginReply = Reply<std::optional<Credential>>;

    static std::unique_ptr<AppleSignIn> MakeLocal();

    virtual bool isSupported() const = 0;
    virtual void AskCredentialState(std::string userId, Reply<CredentialState> reply) = 0;
    /// Without a dialogue, for a player who has authorised the game before.
    virtual void QuickLogin(std::string hashedNonce, LoginReply reply) = 0;
    /// Asks the player for e-mail address and full name.
    virtual void Login(std::string hashedNonce, LoginReply reply) = 0;
};

/// Ties a platform's token to one attempt: the platform signs the digest, and the identity service gets the raw text.
struct Nonce {
    static Nonce Make();
    /// SHA-256 in lower-case hexadecimal.
    static std::string Digest(std::string_view raw);

    std::string raw;
    std::string hashed;
};

/// Turns a platform's token into one signed-in user. Its local provider is "identity".
class Identity : public Service<Identity> {
public:
    enum class Issuer { Google, Facebook, Apple };

    struct Credential {
        Issuer issuer = Issuer::Google;
        std::string token;
        std::string rawNonce{};
        std::string authorizationCode{};
    };
    struct User {
        std::string email;
        std::string displayName;
    };

    static std::unique_ptr<Identity> MakeLocal();

    /// Checks, and mends if it can, what this service, push messages and links need of the device. Locally this is
    /// "dependencies".
    virtual void CheckDependencies(Reply<ServiceOutcome> reply) = 0;
    virtual void SignIn(Credential credential, Reply<ServiceOutcome> reply) = 0;
    virtual std::optional<User> user() const = 0;
    virtual void SetDisplayName(std::string name) = 0;
    virtual void SignOut() = 0;
};

/// The address of the user whom the local providers sign in: the setting "account" at a domain that cannot exist.
std::string LocalEmail();

} // namespace corvane
