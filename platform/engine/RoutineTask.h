#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/DeferredCall.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace platform {

class Component;

// One started routine as the runner keeps it: its innermost nested routine (each knows the one that
// awaits it), its wait, and who owns it. Owned by the RoutineRunner; RoutineHandle observes it.
//
// Tasks are recycled, never freed while their thread runs: a handle keeps the task and the generation
// it saw, and a recycled task has moved on to a later generation.
//
// Thousands of tasks are visited every frame, so a task is one cache line (tasks are made in blocks
// aligned to them) holding all that the routine phase, a handle and the owner's list read or write.
// The names, read only by the calls that name routines, lie apart in the task's block, so that the
// routine phase reads nothing but tasks.
class alignas(64) RoutineTask {
public:
    Routine::Handle top;
    std::int64_t lastStepFrame = 0;
    union {
        // Seconds and RealSeconds: the time the wait ends; while the step that began it runs, its length.
        double waitEnd = 0;
        // Until: the predicate, owned by the task until the wait ends or the task is recycled.
        std::function<bool()>* predicate;
        // Call: what the task runs in its one step; a task holding one has no routine.
        DeferredCall* call;
    };
    std::uint64_t generation = 0;
    // The wait and the flags side by side: the routine phase reads them as one word.
    struct State {
        Routine::Wait::Kind waitKind = Routine::Wait::Kind::None;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    } state;
    Component* owner = nullptr;  // nullptr: a routine of the second scheduler
    // The owner's other routines, in start order.
    RoutineTask* prevOwned = nullptr;
    RoutineTask* nextOwned = nullptr;

    // The name it was started by (empty: none) and the second scheduler's tag.
    std::string_view name() const;
    std::string& tag();
    const std::string& tag() const;

    bool alive() const { return !state.stopped && !state.finished; }
    // Waits for the next frame, and neither runs nor ended: the routine phase's common case.
    bool waitsForNextFrame() const { return is(State{Routine::Wait::Kind::NextFrame, false, false, false}); }
    // Holds a call, and neither runs nor ended: the routine phase runs it and recycles the task.
    bool holdsCall() const { return is(State{Routine::Wait::Kind::Call, false, false, false}); }
    bool empty() const { return !top; }
    void push(Routine::Handle child) {
        child.promise().task = this;
        child.promise().parent = top;
        top = child;
    }
    // Takes the innermost routine off and returns it; its parent is now on top.
    Routine::Handle pop() {
        Routine::Handle h = top;
        top = h.promise().parent;
        return h;
    }

private:
    bool is(State s) const { return std::bit_cast<std::uint32_t>(state) == std::bit_cast<std::uint32_t>(s); }
};

static_assert(sizeof(RoutineTask) == 64, "a task is one cache line");
static_assert(sizeof(RoutineTask::State) == sizeof(std::uint32_t), "the state is one word");

// Inline: game code asks its handles by the thousand a frame.
inline RoutineTask* RoutineHandle::task() const {
    return task_ && task_->generation == generation_ ? task_ : nullptr;
}

inline bool RoutineHandle::running() const {
    const RoutineTask* t = task();
    return t && t->alive();
}

inline void Routine::WaitAwaiter::await_suspend(Handle h) {
    // step() emptied the task's predicate before resuming, and turns the length into the end. A routine
    // that waits for the next frame frame after frame leaves its task's line unwritten.
    RoutineTask& task = *h.promise().task;
    if (task.state.waitKind != kind) task.state.waitKind = kind;
    if (kind != Wait::Kind::NextFrame) task.waitEnd = amount;
}

}  // namespace platform
