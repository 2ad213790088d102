#pragma once

#include <cstddef>

namespace corvane {

/// Pages at the top of the heap made resident in frames with time to spare. A frame that grows the heap past all it
/// held before, as a screen's first opening does by some megabytes, otherwise waits on the system for each fresh page,
/// a few microseconds apiece.
///
/// The allocator pads every arena's top by the reserve, so the painters' threads too keep up to that much of what they
/// free while it is kept, and a block above `kOwnPagesFrom` that fits the free top is cut from it rather than given
/// pages of its own.
class HeapReserve {
public:
    /// The size above which a block gets pages of its own, which the system gives and takes back whole.
    static constexpr std::size_t kOwnPagesFrom = std::size_t{128} * 1024;

    /// Keeps about `bytes` at the heap's top, free and resident, from the next `Refill` on; 0 gives them back. Where
    /// the allocator or the system cannot, nothing is kept.
    static void Keep(std::size_t bytes);
    /// What is kept; what a trim of the heap leaves at its top.
    static std::size_t kept();
    /// Grows the top back to what is kept once more than a megabyte of it is taken, and makes the kept part of it
    /// resident; for a frame with time to spare, as it walks the allocator's free lists and the reserve's pages.
    static void Refill();
};

} // namespace corvane
