/*
 * Checks clan names by character and by word. Text is decoded from UTF-8 first, so the character
 * tests see whole code points, while the word test searches for each reserved word anywhere in the
 * name. The searches return the offending text, and an empty result means that nothing was found.
 */
#include "network/wire/clan_names.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace corvane::clan_names {
namespace {

// Spaces are dropped before the split, so an entry may be written with them.
constexpr std::string_view kReservedWords =
    "admin/administrator/operator/moderator/gamemaster/gm/staff/developer/official/support/system/server/corvane/"
    "console/root/superuser/helpdesk/service/notice/tester/fuck/fuk/fck/shit/bitch/bastard/asshole/"
    "dick/cock/pussy/cunt/whore/slut/nigger/nigga/faggot/retard/rape/porn/nazi/hitler/kill yourself/"
    "운영자/관리자/개발자/운영팀/관리팀/공지/시스템/씨발/시발/개새끼/병신/좆/지랄";

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;

bool IsNameCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           (c >= kFirstSyllable && c <= kLastSyllable);
}

bool IsHangul(char32_t c) {
    // The first range holds single letters, which IsNameCharacter refuses: U+314B counts as Hangul
    // here but is no name character, while U+AC00 is both.
    return (c >= 0x3131 && c <= 0x318E) || (c >= kFirstSyllable && c <= kLastSyllable);
}

} // namespace

std::string ContainSpecialText(std::string_view text) {
    for (const char32_t c : DecodeUtf8(text)) {
        if (!IsNameCharacter(c))
            return EncodeUtf8(c);
    }
    return {};
}

bool ContainsHangul(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsHangul);
}

std::vector<std::string> InvailidText() {
    std::vector<std::string> words = Split(Replace(kReservedWords, " ", ""), '/');
    // Doubled or trailing slashes in the list would leave empty entries.
    std::erase(words, std::string{});
    return words;
}

bool ContainsIgnoringCase(std::string_view source, std::string_view toCheck) {
    return !source.empty() && !toCheck.empty() && Contains(ToLower(source), ToLower(toCheck));
}

// Matches inside longer words count, so "Sigma" yields "gm". The list order decides between
// several hits: "administrator" yields "admin".
std::string ReservedWordIn(std::string_view name) {
    for (std::string& word : InvailidText()) {
        if (ContainsIgnoringCase(name, word))
            return std::move(word);
    }
    return {};
}

} // namespace corvane::clan_names
