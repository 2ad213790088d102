#pragma once

namespace corvane {

/// The platform that the login screen signs in with by itself. The numbers are stored.
enum class SignInChoice { None = 0, Apple = 1, Google = 2, Facebook = 3 };

/// None also for a stored number that means nothing on this device.
SignInChoice StoredSignInChoice();
void StoreSignInChoice(SignInChoice choice);

/// After a sign-in that failed or was cancelled: forgets the choice and brings the login screen's buttons back.
void AbandonSignIn();

} // namespace corvane
