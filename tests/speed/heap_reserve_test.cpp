#include "engine/platform/heap_reserve.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {
namespace {

constexpr std::size_t kReserve = std::size_t{4} << 20;
/// What a screen's first opening might take: below the reserve, in blocks that come from the heap.
constexpr std::size_t kTaken = std::size_t{3} << 20;
constexpr std::size_t kBlock = std::size_t{16} << 10;

long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// Takes that much in small blocks, writing every byte, and tells how many pages the system had to give meanwhile.
class Taking {
public:
    explicit Taking(std::size_t bytes) {
        const long before = PageFaults();
        for (std::size_t taken = 0; taken < bytes; taken += kBlock) {
            blocks_.push_back(static_cast<char*>(std::malloc(kBlock)));
            std::memset(blocks_.back(), 1, kBlock);
        }
        faults = PageFaults() - before;
    }
    ~Taking() {
        for (char* block : blocks_)
            std::free(block);
    }
    Taking(const Taking&) = delete;
    Taking& operator=(const Taking&) = delete;

    long faults = 0;

private:
    std::vector<char*> blocks_;
};

TEST(HeapReserve, WhatAFrameTakesFromTheHeapFindsItsPagesReadyAndIsGivenBackWithTheReserve) {
    const long unreserved = Taking{kTaken}.faults;
    // Where the system hands out pages in larger pieces there is little to save.
    if (unreserved < static_cast<long>(kTaken / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 2))
        GTEST_SKIP() << "the system gave " << unreserved << " pages for " << kTaken << " bytes";

    HeapReserve::Keep(kReserve);
    HeapReserve::Refill();
    if (HeapReserve::kept() == 0)
        GTEST_SKIP() << "no reserve with this allocator or system";
    {
        const Taking first{kTaken};
        EXPECT_LT(first.faults, unreserved / 10);
        // Held on to, it leaves less than half the reserve at the top: the next spare frame grows it again.
        HeapReserve::Refill();
        EXPECT_LT(Taking{kTaken}.faults, unreserved / 10) << "after the heap grew";
    }
    HeapReserve::Refill();
    EXPECT_LT(Taking{kTaken}.faults, unreserved / 10) << "after what was taken was freed";

#ifdef __GLIBC__
    HeapReserve::Keep(0);
    std::free(std::malloc(kBlock * 8));
    EXPECT_LT(mallinfo2().keepcost, kReserve / 4) << "given back at the next free";
#endif
}

} // namespace
} // namespace corvane
