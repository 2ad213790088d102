#pragma once

#include <optional>
#include <string_view>

namespace corvane::art {

/// Works out + - * / %, brackets, and sin() and cos() of degrees; nothing if the text is not a finite number.
std::optional<double> Evaluate(std::string_view text);

} // namespace corvane::art
