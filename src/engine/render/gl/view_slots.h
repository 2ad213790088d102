#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane::gl {

/// Chooses which of `N` sets of storage a view of a frame writes its streamed data into and draws from.
///
/// A view drawn in several passes (the sun's shadows, then colour) keeps the set that already holds it, so it is
/// written once. A view not yet held takes a set that no view has drawn from since the frame began, so it never writes
/// into storage that a view drawn before it in the frame still draws from, which a graphics chip would have to wait for
/// or copy. Only a view beyond the `N`th of one frame takes a set again, in turn.
template <std::size_t N>
class ViewSlots {
public:
    struct Slot {
        std::size_t index = 0;
        /// Whether the view's data must be written into the set first.
        bool write = false;
    };

    /// Once a frame, before anything is drawn.
    void Sweep() {
        drawn_.fill(false);
        taken_ = 0;
    }

    /// The set for the view whose build is `build` (`CameraView::build`, never 0), marked drawn from.
    Slot For(std::uint64_t build) {
        Slot slot{.index = current_};
        if (builds_[current_] != build) {
            if (const auto own = std::ranges::find(builds_, build); own != builds_.end()) {
                slot.index = static_cast<std::size_t>(own - builds_.begin());
            } else {
                const auto unused = std::ranges::find(drawn_, false);
                slot.index = unused != drawn_.end() ? static_cast<std::size_t>(unused - drawn_.begin()) : taken_ % N;
                ++taken_;
                builds_[slot.index] = build;
                slot.write = true;
            }
            current_ = slot.index;
        }
        drawn_[slot.index] = true;
        return slot;
    }

private:
    std::array<std::uint64_t, N> builds_{};
    std::array<bool, N> drawn_{};
    std::size_t current_ = 0;
    /// The sets written since the frame began, so that views beyond the `N`th take them in turn.
    std::size_t taken_ = 0;
};

} // namespace corvane::gl
