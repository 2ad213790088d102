#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace corvane {

/// A few threads that share out the items of one batch of work with the thread that hands it to them. The threads are
/// started at the first batch. The caller never waits for a thread that has not woken: it does the items that are
/// left itself, and waits only for those that others have begun.
class WorkerPool {
public:
    explicit WorkerPool(int threads) : threadCount_(threads) {}
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// Calls `work(item)` once for every item below `count`, on the pool's threads and the calling one, and returns
    /// when every call has returned. One batch at a time.
    template <class Work>
    void ForEach(std::size_t count, Work&& work) {
        Run(
            count, [](void* action, std::size_t item) { (*static_cast<std::remove_reference_t<Work>*>(action))(item); },
            &work);
    }

private:
    using Call = void (*)(void* action, std::size_t item);

    void Run(std::size_t count, Call call, void* action);
    void Serve();
    /// Takes items of the batch until none is left.
    void TakeItems();

    const int threadCount_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Call call_ = nullptr;
    void* action_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    /// The pool's threads that joined the batch and have not left it.
    int inside_ = 0;
    std::uint64_t batch_ = 0;
    bool stopping_ = false;
};

} // namespace corvane
