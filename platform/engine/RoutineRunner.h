#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/RoutineTask.h"

namespace platform {

class Component;
class FrameTime;

// Runs every started routine of one engine, those of components and those of the second scheduler, in
// one list in start order. A routine stopped while it runs (it deactivated or destroyed its own object)
// keeps its frame until it suspends; then the frame is freed.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time);
    ~RoutineRunner();

    // Starts a routine and runs its first step before returning. The handle is empty when the routine
    // was empty or already ended within that step.
    RoutineHandle start(Routine routine, Component* owner, std::string name, std::string tag = {});
    // The same for a routine of a component registered by name: the task keeps a view of `name`, whose
    // text must outlive the routine (a registered routine's name does).
    RoutineHandle startNamed(Routine routine, Component& owner, std::string_view name);
    // Starts a task that runs `call` in the next frame's routine phase, in start order with the
    // routines, and then ends: a routine whose first step did nothing but wait for the next frame.
    // The runner frees the call. With `nameLives` the task keeps a view of `name`, whose text must then
    // outlive the call (a literal); otherwise it keeps a copy.
    RoutineHandle startCall(DeferredCall& call, Component* owner, std::string_view name, bool nameLives);

    // The routine phase: resumes, in start order, every routine whose wait has ended and that did not
    // step yet in this frame.
    void resumeFrame();
    // Resumes the routines waiting for the end of the current frame.
    void resumeEndOfFrame();

    void stop(RoutineTask& task);
    // Stops the routines of `owner`; with a name, only those started by that name.
    void stopOwned(Component& owner, std::string_view name = {});
    // Stops routines of the second scheduler: with a tag only those of that tag, otherwise all.
    void stopUnowned(std::string_view tag = {}, bool onlyTag = false);

    std::size_t runningCount() const;
    std::size_t runningCount(const Component& owner) const;
    std::size_t runningUnownedCount() const;

private:
    // The routine phase's progress: from the first task recycled on, the kept ones move down to
    // `kept`; until then nothing moves.
    struct Pass {
        bool compacting = false;
        std::size_t kept = 0;
        void keep(std::vector<RoutineTask*>& tasks, std::size_t i, RoutineTask* task) {
            if (!compacting) return;
            tasks[i] = nullptr;
            tasks[kept++] = task;
        }
    };
    // Asks memory for the task two look-aheads on and the frame of the task one look-ahead on.
    void askAhead(std::size_t i) const;
    // Steps the task at `i` if its wait has ended; the outermost pass also recycles or moves it.
    template <bool Outermost>
    void visit(std::size_t i, Pass& pass);
    // Puts a new task at the end of the list, noting where this frame's starts begin.
    void append(RoutineTask* task);
    // A task for a new routine or call, at the end of the list and of its owner's.
    RoutineTask& enlist(Component* owner, std::string_view name, bool nameLives);
    void step(RoutineTask& task);
    // Resumes the innermost routine until the task waits or ends.
    void resumeStack(RoutineTask& task);
    // What follows one resume of `h`, the task's innermost routine: true when the task goes on in the
    // same step (a nested routine ended or began).
    bool settle(RoutineTask& task, Routine::Handle h);
    void runCall(RoutineTask& task);
    // Runs the call of a task that the outermost routine phase recycles right after.
    void runHeldCall(RoutineTask& task);
    // Whether the quick resume of `h` ended the task's only routine, without an error or a stop.
    static bool endsQuietly(const RoutineTask& task, Routine::Handle h);
    // Frees that routine's frame and lets go of the task, which the outermost routine phase recycles.
    void endQuick(RoutineTask& task, Routine::Handle h);
    // Recycles the ended task at `i`, which the outermost pass leaves.
    void recycle(std::size_t i, Pass& pass, RoutineTask* task);
    static void freeCall(RoutineTask& task);
    void failed(RoutineTask& task, std::exception_ptr error);
    bool waitEnded(const RoutineTask& task) const;
    void finish(RoutineTask& task);
    void destroyStack(RoutineTask& task);
    static void attachToOwner(RoutineTask& task, Component& owner);
    static void detachFromOwner(RoutineTask& task);
    void compact();
    // Ends a routine phase: the tasks started by its steps follow the kept ones.
    void finishPass(Pass& pass, std::size_t count);
    // A task whose routine is being resumed: its frame must not be freed or resumed again.
    bool busy(const RoutineTask& task) const { return task.state.running || &task == quick_; }

    const FrameTime& time_;
    std::vector<RoutineTask*> tasks_;
    int iterating_ = 0;
    bool dirty_ = false;
    std::size_t ended_ = 0;           // stopped or finished tasks still in tasks_
    bool endOfFrameAwaited_ = false;  // a step since the last end-of-frame pass waited for it
    // The task the routine phase resumes without marking it running (its common case).
    const RoutineTask* quick_ = nullptr;
    // The tasks started in frame `freshFrame_` lie from `firstFresh_` on; that frame's routine phase
    // keeps them without reading them, since they wait for the next frame. -1: not known.
    std::int64_t freshFrame_ = -1;
    std::size_t firstFresh_ = 0;
};

}  // namespace platform
