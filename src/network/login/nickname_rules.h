#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// What is wrong with a nickname, in words for the player: a character, a forbidden word or a rule. Nothing for 2 to 12
/// ASCII letters and digits without a forbidden word.
std::optional<std::string> FindNicknameFault(std::string_view nickname);

} // namespace corvane
