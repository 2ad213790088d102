#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Asks for consent to the terms of service and the privacy policy. Without it the game ends.
class TeamsOfServiceUI final : public UIBase {
public:
    /// Whether the player has consented. The first call on a device stores that there is no consent yet.
    static bool CheckConsent();

    void OnCreate() override;

    void OnClickBtn_TERM_OF_SERVICE_OPEN();
    void OnClickBtn_PRIVACY_POLICY_OPEN();
    void OnClickBtn_CONSENT();
    void OnClickBtn_REFUSAL();

    /// Set once the player consents here.
    bool Agree = false;
};

} // namespace corvane
