/*
 * Runs coroutines across frames. Start wraps a routine in a task and runs it at once up to its
 * first wait, which leaves a wake time or a condition in the task; ResumeDue later resumes the
 * tasks that are due. Awaiting another routine moves `innermost` inwards, and the end of that
 * routine moves it back out. Stopping only sets `hasEnded`, and FreeEnded destroys such tasks
 * afterwards.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

#include <memory>
#include <vector>

namespace corvane {

/// A started routine with the chain of routines that it is awaiting.
struct detail::Task final : Referable {
    Task(Routine started, Object& owner, const Component* starter)
        : routine(std::move(started)), innermost(routine.frame_), owner(owner), starter(starter) {
        innermost.promise().task = this;
    }

    bool IsDue() const {
        // Frame lengths are floats, so six frames of 1/60 s must still count as 0.1 s.
        constexpr double kTolerance = 1e-5;
        // A wait never ends in the frame it began in, which is what makes NextFrame, a wait of 0
        // seconds, last a frame.
        if (hasEnded || Time::frame() == waitingSinceFrame)
            return false;
        return condition ? condition() : Time::now() + kTolerance >= wakeTime;
    }

    Routine routine;
    Routine::Frame innermost;
    Ref<Object> owner;
    Ref<const Component> starter;
    std::function<bool()> condition;
    double wakeTime = 0;
    std::uint64_t waitingSinceFrame = 0;
    bool hasEnded = false;
};

namespace {

// An ended task stays here until the frame's end, because it may be stopped while its own code is on the stack.
std::vector<std::unique_ptr<detail::Task>> tasks;

} // namespace

bool RoutineHandle::isRunning() const {
    return task_ && !task_->hasEnded;
}

void RoutineHandle::Stop() const {
    if (task_)
        task_->hasEnded = true;
}

std::coroutine_handle<> Routine::Enter::await_suspend(Frame outer) const {
    detail::Task* task = outer.promise().task;
    // Control goes back to whoever resumed the task, and the inner routine never starts.
    if (task->hasEnded)
        return std::noop_coroutine();
    inner.promise().task = task;
    inner.promise().outer = outer;
    return task->innermost = inner;
}

std::coroutine_handle<> Routine::Leave::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.outer)
        promise.task->hasEnded = true;
    // This also holds when the task was stopped while the inner routine ran: the outer one is then
    // not resumed.
    if (promise.task->hasEnded)
        return std::noop_coroutine();
    return promise.task->innermost = promise.outer;
}

void Routine::promise_type::unhandled_exception() const {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Fatal(fmt::format("a routine threw: {}", failure.what()));
    }
}

Routine::Wait Routine::promise_type::await_transform(RoutineHandle other) const {
    return WaitUntil([other] { return !other.isRunning(); });
}

Routine::Wait Routine::promise_type::WaitSeconds(float seconds) const {
    // A condition left from an earlier wait would make IsDue ignore the wake time.
    task->condition = nullptr;
    task->wakeTime = Time::now() + seconds;
    task->waitingSinceFrame = Time::frame();
    return {};
}

Routine::Wait Routine::promise_type::WaitUntil(std::function<bool()> condition) const {
    // A stopped task suspends without asking the condition, and IsDue keeps it suspended.
    if (!task->hasEnded && condition())
        return {{}, true};
    task->condition = std::move(condition);
    task->waitingSinceFrame = Time::frame();
    return {};
}

namespace detail::Routines {

RoutineHandle Start(Routine routine, Object& owner, const Component* starter) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>(std::move(routine), owner, starter));
    task.innermost.resume();
    return RoutineHandle{task};
}

void StopAllOf(const Object& owner) {
    for (const auto& task : tasks)
        task->hasEnded |= task->owner == &owner;
}

void StopAllOf(const Component& starter) {
    for (const auto& task : tasks)
        task->hasEnded |= task->starter == &starter;
}

void ResumeDue() {
    // A resumed routine may start others and so grow `tasks`, hence the index and the fixed count.
    // The newcomers have already run to their first wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (Task& task = *tasks[i]; task.IsDue())
            task.innermost.resume();
    }
}

void FreeEnded() {
    std::erase_if(tasks, [](const auto& task) { return task->hasEnded; });
}

} // namespace detail::Routines
} // namespace corvane
