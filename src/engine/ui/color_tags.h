#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// Turns "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=name>" and "</color>" into Qt's markup and escapes everything
/// else, because that markup can also fetch pictures from any address.
std::string ColorTagsToMarkup(std::string_view text);

} // namespace corvane
