#pragma once

#include "server/accounts/account.h"

namespace corvane::server {

/// How the servers start an account that they create, beyond what it owns.
struct NewAccountRules {
    /// A new player begins with the tutorial; tests that are about something else skip it.
    std::int32_t tutorialStage = kTutorialStart;
};

} // namespace corvane::server
