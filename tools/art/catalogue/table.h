#pragma once

#include "art/core/statement.h"

#include <span>

namespace corvane::art {

/// The CSV text of a `table NAME COLUMN... unique=COLUMN,...` declaration, given its `row NAME COLUMN=value...` lines.
std::string TableText(const Statement& table, std::span<const Statement* const> rows);

} // namespace corvane::art
