/*
 * Takes the shared values from the settings and leaves accountFile empty, which keeps accounts in
 * memory only.
 */
#include "server/core/config.h"

#include "engine/core/settings.h"

namespace corvane::server {

Config Config::FromSettings() {
    return {.address = Settings::String("session_server"),
            .managerUrl = Settings::String("manager_url"),
            .passPhrase = Settings::String("pass_phrase"),
            .loginToken = Settings::String("login_token")};
}

} // namespace corvane::server
