#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a clan name may hold. The client checks a name before it asks, and the server decides.
namespace corvane::clan_names {

inline constexpr int MAX_CLAN_NAME_LENGTH = 12;
inline constexpr int MIN_CLAN_NAME_LENGTH = 2;

/// The first character outside ASCII letters, digits, spaces and Hangul syllables, or the empty text.
std::string ContainSpecialText(std::string_view text);
/// Hangul letters or syllables, which the pattern above lets through but a name may not hold.
bool ContainsHangul(std::string_view text);
/// The reserved and offensive words, none empty.
std::vector<std::string> InvailidText();
/// Whether `toCheck` occurs in `source`, ignoring the case of ASCII letters.
bool ContainsIgnoringCase(std::string_view source, std::string_view toCheck);
/// The first reserved word in the name, or the empty text.
std::string ReservedWordIn(std::string_view name);

} // namespace corvane::clan_names
