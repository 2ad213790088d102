#pragma once

#include "art/core/statement.h"

namespace corvane::art {

/// The top-level statements of one file, as written: parts and variables are left to `Library`.
std::vector<Statement> Parse(std::string_view text, std::string_view fileName);

} // namespace corvane::art
