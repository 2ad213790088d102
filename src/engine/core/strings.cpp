/*
 * Helpers for UTF-8 text, numbers and patterns, with no state between calls. TakeCharacter is the
 * one decoder beneath DecodeUtf8, the case changes and the UTF-16 counts; each call takes at least
 * one byte, so the loops over it end even on malformed input. The Parse functions share
 * ParseNumber, and FormatWith goes through FillPlaceholder to NumberByPicture.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kCaseDistance = U'a' - U'A';

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes until the whole sequence has proved valid. After a bad one, decoding
    // continues at the very next byte: E2 41 gives U+FFFD and then "A".
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // 80 to BF are continuation bytes without a lead, C0 and C1 could only start overlong forms,
    // and leads above F4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return kReplacement;
    // The mask leaves the lead's own bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC grows from 0x2 over 0x82 to 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // The smallest character that needs each length; anything lower is an overlong form.
    // Surrogates, D800 to DFFF, are refused as well.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < kSmallest[following] || character > kLastCharacter || (character >= 0xD800 && character < 0xE000))
        return kReplacement;
    text.remove_prefix(following);
    return character;
}

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsCapital(char32_t character) {
    // The sign × lies among the accented capitals, and 32 above it is ÷, so it must not change
    // case.
    return (character >= U'A' && character <= U'Z') || (character >= U'À' && character <= U'Þ' && character != U'×');
}

template <class Change>
std::string ChangeEach(std::string_view text, Change change) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), change);
    return EncodeUtf8(characters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text and fit the type: "12px", an empty text and an overflow all
    // give no value.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string GroupThousands(std::string digits) {
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    // Works from the right, so earlier positions stay valid: "-1234567" becomes "-1234,567" and
    // then "-1,234,567". A sign does not count as a digit, so "-123" gets no comma.
    for (std::size_t end = digits.size(); end > sign + 3; end -= 3)
        digits.insert(end - 3, ",");
    return digits;
}

// The zeros before the point set the least number of digits, a comma there turns on grouping, and
// the length after the point sets the decimals. "#,##0.00" shows 1234.5 as "1,234.50", and "000"
// shows 7 as "007".
std::string NumberByPicture(long double number, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const int decimals = whole.size() == picture.size() ? 0 : static_cast<int>(picture.size() - whole.size() - 1);
    const long double scale = std::pow(10.0L, decimals);
    // Halves round away from zero. The sign is added later and only if something is left, so
    // -0.004 with two decimals reads "0.00".
    const long double rounded = std::round(std::abs(number) * scale) / scale;
    const std::string digits = fmt::format("{:.{}f}", rounded, decimals);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string padded = fmt::format("{:0>{}}", digits.substr(0, point), std::ranges::count(whole, '0'));
    return (number < 0 && rounded != 0 ? "-" : "") + (Contains(whole, ",") ? GroupThousands(padded) : padded) +
           digits.substr(point);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    const std::size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    const FormatArgument& argument = arguments[*index];
    // A picture after the colon is ignored for an argument that has no number.
    if (colon == std::string_view::npos || !argument.number)
        return argument.text;
    return NumberByPicture(*argument.number, inside.substr(colon + 1));
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted marker: C0, E0 or F0 for one, two or three
    // following bytes. U+20AC has two, so its lead is E0 | 2 = E2.
    std::string bytes{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (character >> shift & 0x3F));
    return bytes;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        text += EncodeUtf8(character);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty())
        units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::string_view rest = text;
    for (std::string_view next = rest; !next.empty(); rest = next) {
        // `rest` moves on only once a character has fitted, so a pair of units is never split: a
        // prefix of 1 unit of an emoji beyond U+FFFF is empty.
        units -= Utf16Units(TakeCharacter(next));
        if (units < 0)
            break;
    }
    return std::string{text.substr(0, text.size() - rest.size())};
}

std::string ToUpper(std::string_view text) {
    // Below 32 the unsigned subtraction wraps to a huge value, which is no capital, so control
    // characters stay as they are.
    return ChangeEach(text,
                      [](char32_t c) -> char32_t { return IsCapital(c - kCaseDistance) ? c - kCaseDistance : c; });
}

std::string ToLower(std::string_view text) {
    return ChangeEach(text, [](char32_t c) -> char32_t { return IsCapital(c) ? c + kCaseDistance : c; });
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found forever, so it leaves the text unchanged. Inserted text is
    // not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::string ThousandsText(std::int64_t value) {
    return GroupThousands(std::to_string(value));
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments);
        // What cannot be filled is copied one byte at a time, so an unknown "{x}" appears as
        // written.
        result += filled ? std::string_view{*filled} : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

std::string WithoutDirectionControls(std::string_view text) {
    // In UTF-8 they are E2 80 AA to E2 80 AE and E2 81 A6 to E2 81 A9.
    const auto isControlAt = [&](std::size_t i) {
        if (i + 2 >= text.size() || text[i] != '\xE2')
            return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        const auto third = static_cast<unsigned char>(text[i + 2]);
        return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
    };
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The loop's own step passes the third byte.
        if (isControlAt(i))
            i += 2;
        else
            kept.push_back(text[i]);
    }
    return kept;
}

} // namespace corvane
