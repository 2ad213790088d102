#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane::gl {

/// Chooses which of `N` sets of storage a view of a frame writes its streamed data into and draws from.
///
/// A view drawn in several passes (the sun's shadows, then colour) keeps the set that already holds it, so it is
/// written once. Every view drawn is built anew each frame, so a view not yet held takes the sets in turn from the
/// frame's first: the first `N` views of a frame never write into storage that a view drawn before them in the frame
/// still draws from, which a graphics chip would have to wait for or copy. Only a view beyond the `N`th takes a set
/// again.
template <std::size_t N>
class ViewSlots {
public:
    struct Slot {
        std::size_t index = 0;
        /// Whether the view's data must be written into the set first.
        bool write = false;
    };

    /// Once a frame, before anything is drawn.
    void Sweep() { taken_ = 0; }

    /// The set for the view whose build is `build` (`CameraView::build`, which is never 0).
    Slot For(std::uint64_t build) {
        if (const auto own = std::ranges::find(builds_, build); own != builds_.end())
            return {.index = static_cast<std::size_t>(own - builds_.begin())};
        const std::size_t index = taken_++ % N;
        builds_[index] = build;
        return {.index = index, .write = true};
    }

private:
    std::array<std::uint64_t, N> builds_{};
    /// The sets written since the frame began.
    std::size_t taken_ = 0;
};

} // namespace corvane::gl
