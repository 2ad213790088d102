#pragma once

#include <string>
#include <string_view>

namespace corvane {

/// The text with each character folded to the form that ignores its case, in every script, one character for one, so
/// that a place in the folded text is the same place in the text.
std::u32string FoldCase(std::u32string_view text);

} // namespace corvane
