#pragma once

namespace corvane {

/// The number of a line of the language table, as a type of its own so that it cannot be mixed up with a count.
struct TextId {
    int value = 0;

    constexpr TextId() = default;
    constexpr explicit TextId(int id) : value(id) {}

    /// For texts that stand in a run, such as the names of the ranks.
    constexpr TextId operator+(int offset) const { return TextId{value + offset}; }
    constexpr bool operator==(const TextId&) const = default;
};

/// The texts that nearly every feature shows. Any other id is named in the file that uses it.
namespace texts {
inline constexpr TextId kCancel{13};
inline constexpr TextId kOk{15};
inline constexpr TextId kNotice{18};
} // namespace texts

} // namespace corvane
