#pragma once

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/helpers/enum_names.h"

#include <ranges>

/// Small questions about sequences and enumerations.
namespace corvane::Extensions {

/// The game never runs inside an editor.
constexpr bool IsEditor() {
    return false;
}

/// For a pointer to, or an optional of, a text or sequence.
bool IsEmpty(const auto& maybe) {
    return !maybe || std::ranges::empty(*maybe);
}

auto OrEmptyIfNull(const auto& maybe) {
    return maybe ? *maybe : std::remove_cvref_t<decltype(*maybe)>{};
}

/// The default value for an empty sequence.
template <std::ranges::sized_range Sequence>
std::ranges::range_value_t<Sequence> GetRandomValue(const Sequence& sequence) {
    if (std::ranges::empty(sequence))
        return {};
    return *std::next(std::ranges::begin(sequence), Random::Range(0, static_cast<int>(std::ranges::size(sequence))));
}

/// The value of that name, whatever its letter case.
template <typename E>
std::optional<E> ToEnum(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& enumerator : kEnumerators<E>) {
        if (ToLower(enumerator.name) == wanted)
            return enumerator.value;
    }
    return std::nullopt;
}

} // namespace corvane::Extensions
