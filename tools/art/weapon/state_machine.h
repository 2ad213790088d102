#pragma once

#include "art/core/statement.h"

namespace corvane::art {

/// The `.animator.json` text with a state for every clip of a handling; `clips` is the model that holds them.
std::string WeaponStateMachine(const Statement& handling, const std::string& clips);

} // namespace corvane::art
