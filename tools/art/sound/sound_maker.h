#pragma once

#include "art/core/statement.h"
#include "art/sound/synthesiser.h"

namespace corvane::art {

/// The finished sound of a `sound` or `music` declaration, at its level.
Samples Synthesise(const Statement& declaration);

} // namespace corvane::art
