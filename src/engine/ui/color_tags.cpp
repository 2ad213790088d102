/*
 * Walks the text once from the front, turning each valid colour tag into a font element and
 * escaping whatever else it meets. A tag that is unfinished, names no known colour or closes
 * nothing is shown as written.
 */
#include "engine/ui/color_tags.h"

#include "engine/core/maths.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
constexpr std::string_view kColorNames[] = {"black", "blue",   "cyan",   "green", "grey",  "lime",
                                            "red",   "orange", "purple", "white", "yellow"};

/// The colour in Qt's spelling, which has the alpha first.
std::optional<std::string> MarkupColor(std::string_view value) {
    if (std::ranges::find(kColorNames, value) != std::end(kColorNames))
        return std::string{value};
    const std::optional<Color> color = Color::Parse(value);
    if (!color)
        return std::nullopt;
    constexpr std::size_t kRgbDigits = 6;
    const std::string digits = color->ToHex().substr(1);
    // Moves the alpha to the front: the digits 11223344 become #44112233.
    return "#" + digits.substr(kRgbDigits) + digits.substr(0, kRgbDigits);
}

void AppendEscaped(std::string& markup, char character, bool followsWord) {
    switch (character) {
    case '<': markup += "&lt;"; break;
    case '>': markup += "&gt;"; break;
    case '&': markup += "&amp;"; break;
    case '\n': markup += "<br>"; break;
    // Markup drops leading and repeated blanks.
    case ' ': markup += followsWord ? " " : "&nbsp;"; break;
    default: markup += character;
    }
}

} // namespace

std::string ColorTagsToMarkup(std::string_view text) {
    std::string markup;
    int openTags = 0;
    bool followsWord = false;
    while (!text.empty()) {
        // Counting the open tags keeps a stray closing tag from ending a font element that was
        // never begun.
        if (openTags > 0 && text.starts_with(kClosing)) {
            markup += "</font>";
            --openTags;
            text.remove_prefix(kClosing.size());
            continue;
        }
        const std::size_t end = text.starts_with(kOpening) ? text.find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            if (const auto color = MarkupColor(text.substr(kOpening.size(), end - kOpening.size()))) {
                markup += "<font color=\"" + *color + "\">";
                ++openTags;
                text.remove_prefix(end + 1);
                continue;
            }
        }
        AppendEscaped(markup, text.front(), followsWord);
        // Only the first blank after a word stays a plain one: "a", two blanks and "b" give a
        // plain blank, then a hard one.
        followsWord = text.front() != ' ' && text.front() != '\n';
        text.remove_prefix(1);
    }
    return markup;
}

} // namespace corvane
