#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace corvane {

class Component;
class Object;

namespace detail {
struct Task;
} // namespace detail

/// Names a started routine. It reads as false once the routine has ended, and `co_await handle` waits for that.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<detail::Task> task) : task_(task) {}

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<detail::Task> task_;
};

/// `co_await NextFrame();`
struct NextFrame {};

/// `co_await Seconds(0.5f);` waits for at least one frame.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

/// `co_await Until([this] { return isReady; });` does not wait when the condition already holds.
template <class Condition>
struct Until {
    // GCC 12 destroys the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");
    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

/// The result type of a coroutine that waits across frames. It does nothing until it is handed to `StartRoutine`, or
/// awaited by another routine, which then runs it as a part of itself. Pass its arguments by value, and never make
/// one of a capturing lambda: the captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

    struct Wait : std::suspend_always {
        bool isOver = false;
        bool await_ready() const { return isOver; }
    };

    struct Enter : std::suspend_always {
        Frame inner;
        std::coroutine_handle<> await_suspend(Frame outer) const;
    };

    struct Leave : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const { return {}; }
        Leave final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const;

        Wait await_transform(NextFrame) const { return WaitSeconds(0); }
        Wait await_transform(Seconds seconds) const { return WaitSeconds(seconds.length); }
        Wait await_transform(RoutineHandle other) const;
        Enter await_transform(Routine&& inner) const { return {{}, inner.frame_}; }
        template <class Condition>
        Wait await_transform(Until<Condition> until) const {
            return WaitUntil(until.condition);
        }

        Wait WaitSeconds(float seconds) const;
        Wait WaitUntil(std::function<bool()> condition) const;

        detail::Task* task = nullptr;
        Frame outer;
    };

private:
    friend struct detail::Task;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// The scheduler behind `StartRoutine`; only objects, components and the world call it.
namespace detail::Routines {
RoutineHandle Start(Routine routine, Object& owner, const Component* starter);
void StopAllOf(const Object& owner);
void StopAllOf(const Component& starter);
void ResumeDue();
void FreeEnded();
} // namespace detail::Routines

} // namespace corvane
