/*
 * Sends batches of 0 to 500 items through one pool and counts how often each item was handled.
 */
#include "engine/core/worker_pool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <vector>

namespace corvane {
namespace {

TEST(WorkerPool, EveryItemOfEveryBatchIsDoneOnceBeforeTheBatchReturns) {
    WorkerPool pool{3};
    for (const std::size_t count : {0, 1, 2, 7, 500}) {
        // The pool is reused throughout, so anything left over from one batch would upset the
        // counts of the next.
        for (int batch = 0; batch < 20; ++batch) {
            std::vector<std::atomic<int>> done(count);
            pool.ForEach(count, [&](std::size_t item) { done[item].fetch_add(1); });
            for (std::size_t item = 0; item < count; ++item)
                ASSERT_EQ(done[item].load(), 1) << "item " << item << " of " << count << ", batch " << batch;
        }
    }
}

} // namespace
} // namespace corvane
