#pragma once

#include <cstdint>

namespace corvane::detail {

/// What the world writes and `Time` reads.
struct ClockState {
    double now = 0;
    double unsimulated = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

inline ClockState clockState;

} // namespace corvane::detail
