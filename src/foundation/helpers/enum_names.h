#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace corvane {

/// One enumerator of a scoped enumeration, with its name as it is declared.
template <typename E>
struct Enumerator {
    E value{};
    std::string_view name;
};

namespace enum_names_detail {

constexpr int kValuesSearched = 256;

/// The compiler spells a declared value as "... = Scope::Name" and any other as a cast, "... = (Scope)7".
template <auto Value>
constexpr auto SpeltName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view spelt = signature.substr(signature.rfind("= ") + 2);
    constexpr size_t start = spelt.rfind(':') + 1;
    return spelt.front() == '(' ? std::string_view{} : spelt.substr(start, spelt.rfind(']') - start);
}

template <typename E, int... Values>
constexpr auto Collect(std::integer_sequence<int, Values...>) {
    constexpr std::array<std::string_view, sizeof...(Values)> names{SpeltName<static_cast<E>(Values)>()...};
    std::array<Enumerator<E>, (size_t{!names[Values].empty()} + ...)> declared{};
    size_t count = 0;
    for (size_t value = 0; value < names.size(); ++value) {
        if (!names[value].empty())
            declared[count++] = {static_cast<E>(value), names[value]};
    }
    return declared;
}

} // namespace enum_names_detail

/// The enumerators of E from 0 to 255, in rising order. Each use costs compile time: keep it in source files.
template <typename E>
requires std::is_enum_v<E>
inline constexpr auto kEnumerators =
    enum_names_detail::Collect<E>(std::make_integer_sequence<int, enum_names_detail::kValuesSearched>{});

/// The declared name of a value; empty for a value that has none.
template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const auto& enumerator : kEnumerators<E>) {
        if (enumerator.value == value)
            return enumerator.name;
    }
    return {};
}

} // namespace corvane
