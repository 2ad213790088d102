#pragma once

#include "art/core/maths.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::art {

/// A fault in a description; the message starts with "file:line: ".
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a description, `keyword word... key=value...`, with the lines indented below it.
/// Every reader fails with the line's place if a value is malformed, or missing where no fallback is given.
struct Statement {
    std::string keyword;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Statement> children;
    std::string place; ///< "file:line"

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails on any option outside `keys` and `moreKeys`, which catches typing errors.
    void Allow(std::initializer_list<std::string_view> keys,
               std::initializer_list<std::string_view> moreKeys = {}) const;

    const std::string& name() const { return word(0); }
    const std::string& word(std::size_t index) const;
    bool hasWord(std::string_view text) const;
    bool has(std::string_view key) const;

    std::string text(std::string_view key, std::optional<std::string_view> fallback = {}) const;
    float number(std::string_view key, std::optional<float> fallback = {}) const;
    int integer(std::string_view key, std::optional<int> fallback = {}) const;
    /// A single number stands for every component.
    Vec2 vec2(std::string_view key, std::optional<Vec2> fallback = {}) const;
    Vec3 vec3(std::string_view key, std::optional<Vec3> fallback = {}) const;
    Color color(std::string_view key, std::optional<Color> fallback = {}) const;

    /// The same readers for any piece of this line, such as one of its words.
    float toNumber(std::string_view value) const;
    std::vector<float> toNumbers(std::string_view value) const;
    Vec2 toVec2(std::string_view value) const;
    Vec3 toVec3(std::string_view value) const;
    Color toColor(std::string_view value) const;

    /// The first child with that keyword, or null.
    const Statement* find(std::string_view childKeyword) const;
    /// The first child with that keyword, which must exist.
    const Statement& child(std::string_view childKeyword) const;
    std::vector<const Statement*> all(std::string_view childKeyword) const;

    void Set(std::string_view key, std::string value);
    /// Covers the content and the children, not the place, so that moving a declaration remakes nothing.
    std::uint64_t hash(std::uint64_t seed) const;
};

std::vector<std::string> Split(std::string_view text, char separator);

} // namespace corvane::art
