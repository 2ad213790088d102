#pragma once

#include "engine/platform/sign_in.h"
#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// Signs in with Apple, and with its token to the identity service.
class IOSScript final : public MonoSingleTon<IOSScript> {
public:
    static constexpr std::string_view AppleUserIdKey = "AppleUserIdKey";
    static constexpr std::string_view IdTokenKey = "Apple_IdToken";
    static constexpr std::string_view AuthCodeKey = "Apple_AuthCode";

    /// Resumes the last sign-in, where the platform has Sign in with Apple.
    void AppleInit();
    void OnClick_Apple_Login();
    /// Forgets the stored user.
    void SignOut();

    /// The account record holds the Apple user.
    bool IOSLogin = false;

private:
    enum class Attempt { Quick, Full };

    void OnCredentialState(AppleSignIn::CredentialState state);
    void Begin(Attempt attempt);
    Routine SignIn(Attempt attempt);
    void Identify(Attempt attempt, const AppleSignIn::Credential& credential, std::string rawNonce);
    void OnIdentified(Attempt attempt, const AppleSignIn::Credential& credential, ServiceOutcome outcome);
    static void Fail(Attempt attempt);

    RoutineHandle signIn_;
};

} // namespace corvane
