/*
 * Shares one batch at a time between the caller and threads that sleep between batches. Run
 * publishes the batch under the mutex, and items are then claimed through an atomic counter.
 */
#include "engine/core/worker_pool.h"

namespace corvane {

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock{mutex_};
        // Set under the mutex, so that a thread between its test and its sleep cannot miss it.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerPool::Run(std::size_t count, Call call, void* action) {
    if (count == 0)
        return;
    if (count == 1 || threadCount_ <= 0) {
        for (std::size_t item = 0; item < count; ++item)
            call(action, item);
        return;
    }
    if (threads_.empty()) {
        for (int thread = 0; thread < threadCount_; ++thread)
            threads_.emplace_back([this] { Serve(); });
    }
    {
        const std::scoped_lock lock{mutex_};
        call_ = call;
        action_ = action;
        count_ = count;
        next_ = 0;
        ++batch_;
    }
    wake_.notify_all();
    TakeItems();
    std::unique_lock lock{mutex_};
    done_.wait(lock, [&] { return inside_ == 0; });
    // A thread that wakes from now on finds nothing to join.
    count_ = 0;
    call_ = nullptr;
}

void WorkerPool::Serve() {
    std::uint64_t served = 0;
    for (;;) {
        {
            std::unique_lock lock{mutex_};
            wake_.wait(lock, [&] { return stopping_ || batch_ != served; });
            if (stopping_)
                return;
            // Remembering the batch number keeps a thread from joining the same batch twice.
            served = batch_;
            if (next_ >= count_)
                continue;
            // Joining under the mutex means that Run sees this thread before it can leave.
            ++inside_;
        }
        TakeItems();
        {
            const std::scoped_lock lock{mutex_};
            if (--inside_ > 0)
                continue;
        }
        done_.notify_one();
    }
}

void WorkerPool::TakeItems() {
    // Each increment gives an index to one thread only. The counter may end above `count_`.
    for (std::size_t item = next_++; item < count_; item = next_++)
        call_(action_, item);
}

} // namespace corvane
