#pragma once

#include "engine/core/routine.h"

#include <atomic>
#include <thread>
#include <utility>

namespace corvane {

/// Runs an action on a thread of its own, at the default priority. Destroying it waits for the action.
class ThreadTask {
public:
    template <class Action, class... Arguments>
    explicit ThreadTask(Action action, Arguments... arguments)
        : thread_([this, action = std::move(action), ... arguments = std::move(arguments)]() mutable {
              action(std::move(arguments)...);
              isRunning_ = false;
          }) {}

    ThreadTask(const ThreadTask&) = delete;
    ThreadTask& operator=(const ThreadTask&) = delete;
    ~ThreadTask() { thread_.join(); }

    /// Once this is false, everything that the action wrote can be read.
    bool isRunning() const { return isRunning_; }

private:
    std::atomic<bool> isRunning_ = true;
    std::thread thread_;
};

/// `co_await WaitForThreadedTask(Parse, text);` lets frames pass until the action has ended on its thread.
template <class Action, class... Arguments>
Routine WaitForThreadedTask(Action action, Arguments... arguments) {
    const ThreadTask task(std::move(action), std::move(arguments)...);
    co_await Until([&task] { return !task.isRunning(); });
}

} // namespace corvane
