#pragma once

#include "app/game.h"
#include "drive/driver.h"

namespace corvane {

/// Carries out one line of corvane-drive's language and gives its answer, one line of JSON.
std::string RunCommand(Game& game, Driver& driver, std::string_view line);

} // namespace corvane
