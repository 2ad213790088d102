#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvane {

/// Leaves an element that is made without a value as it lies, in place of filling it with zeroes: for buffers that are
/// wholly written before they are read, grown anew every frame.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
    static_assert(std::is_trivially_default_constructible_v<T>, "only what needs no constructor can be left unfilled");

    template <typename U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };

    UnfilledAllocator() = default;
    template <typename U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>& /*other*/) noexcept {}

    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

template <typename T>
using UnfilledVector = std::vector<T, UnfilledAllocator<T>>;

} // namespace corvane
