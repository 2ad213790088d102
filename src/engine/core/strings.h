#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every string is UTF-8, and no function here depends on the locale.
namespace corvane {

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

/// The length that servers and name rules count in.
int Utf16Length(std::string_view text);
/// The longest run of whole characters from the start that has at most `units` UTF-16 units.
std::string Utf16Prefix(std::string_view text, int units);

/// Without the controls that reorder what follows them (U+202A to U+202E, U+2066 to U+2069), with which a name such
/// as "\u202Egnp.exe" would show as "exe.png".
std::string WithoutDirectionControls(std::string_view text);

/// These change the letters of ASCII and Latin-1; Korean and Thai have no case.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Empty pieces are kept, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text must be the number, apart from blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as the same number.
std::string FloatText(float value);
/// 1234567 as "1,234,567".
std::string ThousandsText(std::int64_t value);

/// One value for a placeholder of Format.
struct FormatArgument {
    FormatArgument(std::string value) : text(std::move(value)) {}
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(float value) : text(FloatText(value)), number(value) {}
    FormatArgument(double value) : FormatArgument(static_cast<float>(value)) {}
    template <std::integral Integer>
    FormatArgument(Integer value) : text(std::to_string(value)), number(value) {}

    std::string text;
    std::optional<long double> number;
};

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a text that comes from a table: "{0}", and for numbers pictures such as "{0:#,0}",
/// "{0:00}" and "{0:0.0}". A placeholder without an argument stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, std::vector<FormatArgument>{FormatArgument(args)...});
}

} // namespace corvane
