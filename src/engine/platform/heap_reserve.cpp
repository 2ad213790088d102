#include "engine/platform/heap_reserve.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define CORVANE_HEAP_RESERVE 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace corvane {
namespace {

std::size_t kept_ = 0;

#ifdef CORVANE_HEAP_RESERVE
/// A system that cannot be asked for pages ahead keeps nothing.
bool isUnsupported_ = false;
/// What one spare frame takes to grow the top: the first blocks may come from holes lower in the heap.
constexpr int kMostGrowingBlocks = 64;
constexpr std::size_t kGrowingBlock = std::size_t{1} << 20;
/// The allocator's own pad of its top, restored with the reserve.
constexpr int kDefaultTopPad = 128 * 1024;

std::uintptr_t End() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

/// The free block at the heap's top, which the allocator grows by its pad whenever it takes more from the system.
std::size_t Top() {
    return mallinfo2().keepcost;
}

/// Takes blocks from the heap, whose own pages would otherwise be asked for, until the heap takes more from the
/// system, and frees them: the top then holds the pad.
void GrowTop() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kGrowingBlock));
    const std::uintptr_t before = End();
    std::vector<void*> blocks;
    for (int block = 0; block < kMostGrowingBlocks && End() == before; ++block) {
        if (void* taken = std::malloc(kGrowingBlock))
            blocks.push_back(taken);
    }
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block)
        std::free(*block);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(HeapReserve::kOwnPagesFrom));
}
#endif

} // namespace

void HeapReserve::Keep(std::size_t bytes) {
#ifdef CORVANE_HEAP_RESERVE
    if (isUnsupported_)
        bytes = 0;
    if (bytes == kept_)
        return;
    kept_ = bytes;
    // The allocator then takes that much more whenever it grows the heap, and keeps that much when it gives pages back;
    // at its own pad again, it gives the rest back at the next free.
    mallopt(M_TOP_PAD, bytes > 0 ? static_cast<int>(bytes) : kDefaultTopPad);
#else
    (void)bytes;
#endif
}

std::size_t HeapReserve::kept() {
    return kept_;
}

void HeapReserve::Refill() {
#ifdef CORVANE_HEAP_RESERVE
    if (kept_ == 0)
        return;
    std::size_t top = Top();
    if (top + kGrowingBlock < kept_) {
        GrowTop();
        top = Top();
    }
    const std::uintptr_t end = End();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // What is taken next is taken from the top's start, whose first page holds the allocator's own record of it.
    const std::uintptr_t from = (end - top + 2 * page - 1) & ~(page - 1);
    const std::uintptr_t to = std::min(end, from + kept_);
    if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0) {
        // A system older than this way of asking has no reserve, now or later.
        Keep(0);
        isUnsupported_ = true;
    }
#endif
}

} // namespace corvane
