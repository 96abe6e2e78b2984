#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/RoutineMemory.h"
#include "platform/engine/Waits.h"

namespace platform {

class RoutineTask;

// A resumable routine: a C++20 coroutine that the engine resumes once per frame. Nothing runs until it
// is started (Component::StartCoroutine or Scheduler::Run); the first step then runs at once, inside the
// start call, up to the first co_await. `co_await otherRoutine` runs the other routine in place (its
// first step at once) and goes on when it ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // How a suspended routine waits; the awaiters below write it into the routine's task.
    struct Wait {
        // Call: not a wait of a routine, but a task that holds a DeferredCall for the next frame.
        enum class Kind : unsigned char { None, NextFrame, Call, Seconds, RealSeconds, Until, EndOfFrame };
    };

    // A wait without a predicate: most waits, so they carry no std::function.
    struct WaitAwaiter {
        Wait::Kind kind;
        double amount = 0;
        bool await_ready() const noexcept { return false; }
        // Inline (in RoutineTask.h): nearly every step of every routine ends here.
        inline void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };
    struct UntilAwaiter {
        std::function<bool()> predicate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        // The routine that awaits this one; the task keeps only the innermost of its nested routines.
        Handle parent;
        std::exception_ptr error;

        // Frames come and go by the thousand each frame; they are recycled by size.
        static void* operator new(std::size_t size) { return routine_memory::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_memory::deallocate(frame, size);
        }

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {Wait::Kind::NextFrame, 0}; }
        WaitAwaiter await_transform(Seconds s) { return {Wait::Kind::Seconds, s.seconds}; }
        WaitAwaiter await_transform(RealSeconds s) { return {Wait::Kind::RealSeconds, s.seconds}; }
        UntilAwaiter await_transform(Until u) { return {std::move(u.predicate)}; }
        WaitAwaiter await_transform(EndOfFrame) { return {Wait::Kind::EndOfFrame, 0}; }
        ChildAwaiter await_transform(Routine&& child) { return {child.release()}; }
        ChildAwaiter await_transform(Routine& child) { return {child.release()}; }
        // Anything that reports when it is done (AsyncOperation, requests of other modules).
        template <class Op>
        requires requires(const Op& op) {
            { op.isDone() } -> std::convertible_to<bool>;
        }
        UntilAwaiter await_transform(Op op) {
            return {[op = std::move(op)] { return static_cast<bool>(op.isDone()); }};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to a runner.
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) std::exchange(handle_, nullptr).destroy();
    }

    Handle handle_;
};

}  // namespace platform

// The task, for the inline waits.
#include "platform/engine/RoutineTask.h"
