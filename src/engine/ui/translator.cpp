/*
 * Holds the text lookup, the source of all texts and the extra font size for the whole program,
 * and raises `refreshed` when they are set. The set of characters in use is built on first demand
 * and kept until Connect or Refresh drops it, which also ends the life of the reference that
 * characters() returned.
 */
#include "engine/ui/translator.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <optional>

namespace corvane::Translator {
namespace {

Lookup connected;
AllTexts connectedTexts;
int extraSize = 0;
/// Until the next change of language.
std::optional<std::u32string> knownCharacters;

constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kLastPrintable = U'~';

} // namespace

void Connect(Lookup lookup, AllTexts texts) {
    connected = std::move(lookup);
    connectedTexts = std::move(texts);
    // Dropped before the event, so that a listener asking for the characters gets the new ones.
    knownCharacters.reset();
    refreshed().Raise();
}

void Refresh(int extraFontSize) {
    extraSize = extraFontSize;
    knownCharacters.reset();
    refreshed().Raise();
}

int extraFontSize() {
    return extraSize;
}

std::string Translate(int id, bool capitals) {
    // Without a lookup, id 42 shows as "#42".
    return connected ? connected(id, capitals) : "#" + std::to_string(id);
}

const std::u32string& characters() {
    if (knownCharacters)
        return *knownCharacters;
    std::u32string found = DecodeUtf8(connectedTexts ? connectedTexts() : std::string{});
    // Printable ASCII is included even if no text uses it.
    for (char32_t character = kFirstPrintable; character <= kLastPrintable; ++character)
        found += character;
    // Line breaks and tabs have no glyph; the other controls show none either.
    constexpr char32_t kLastControl = U'\x9F';
    std::erase_if(found, [](char32_t character) {
        return character < kFirstPrintable || (character > kLastPrintable && character <= kLastControl);
    });
    // std::ranges::unique removes only neighbouring duplicates, so the sort must come first.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return knownCharacters.emplace(std::move(found));
}

Event<>& refreshed() {
    // Never deleted, so handlers can still be removed while static objects are destroyed at exit.
    static auto* const event = new Event<>;
    return *event;
}

} // namespace corvane::Translator
