/*
 * Tests a nickname rule by rule and returns the first fault it meets. The order decides what the
 * player reads: unknown characters, blanks, length, forbidden words and, last, Hangul. A Hangul
 * name with a blank in it is therefore told about the blank.
 */
#include "network/login/nickname_rules.h"

#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "foundation/texts/language_manager.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextId kNoBlanks{2015};
constexpr TextId kWrongLength{2017};
constexpr TextId kLatinOnly{2024};
constexpr int kShortest = 2;
constexpr int kLongest = 12;

// Covers whole syllables only. A single letter such as ㄱ lies outside the range, so IsKnown
// refuses it and the player sees that character.
bool IsHangul(char32_t character) {
    return U'가' <= character && character <= U'힣';
}

/// Blanks and Hangul get past this, so that they can be refused with words of their own.
bool IsKnown(char32_t character) {
    return (U'a' <= character && character <= U'z') || (U'A' <= character && character <= U'Z') ||
           (U'0' <= character && character <= U'9') || character == U' ' || IsHangul(character);
}

const std::vector<std::string>& ForbiddenWords() {
    static const std::vector<std::string> words = [] {
        std::string list = Resources::ReadText("CSV/ForbiddenWords", ".txt").value_or("");
        // Blanks and line breaks go before the split at the slashes, so "ab/c d//" gives "ab" and
        // "cd". Empty entries have to go too, because every nickname contains the empty word.
        std::erase_if(list, [](char character) { return Contains(" \r\n", {&character, 1}); });
        std::vector<std::string> entries = Split(list, '/');
        std::erase(entries, "");
        return entries;
    }();
    return words;
}

} // namespace

std::optional<std::string> FindNicknameFault(std::string_view nickname) {
    const std::u32string characters = DecodeUtf8(nickname);
    if (const auto odd = std::ranges::find_if_not(characters, IsKnown); odd != characters.end())
        return EncodeUtf8(*odd);
    if (Contains(nickname, " "))
        return TLanguageManager::GetText(kNoBlanks);
    if (const int length = Utf16Length(nickname); length < kShortest || length > kLongest)
        return TLanguageManager::GetText(kWrongLength);

    // Both sides are compared in capitals, so "xBaDx" is caught by a listed "bad".
    const std::string capitals = ToUpper(nickname);
    for (const std::string& word : ForbiddenWords()) {
        if (Contains(capitals, ToUpper(word)))
            return word;
    }
    if (std::ranges::any_of(characters, IsHangul))
        return TLanguageManager::GetText(kLatinOnly);
    return std::nullopt;
}

} // namespace corvane
