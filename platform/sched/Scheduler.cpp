/*
 * Starts, stops and counts routines that have no owner, all through the routine runner of the
 * current engine. CallAfter wraps its action in a small coroutine and passes it to Run, so delayed
 * calls can be tagged and stopped like other routines.
 */
#include "platform/sched/Scheduler.h"

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// The parameters are taken by value so that they live in the coroutine frame; a reference could
// dangle by the time the wait ends.
Routine delayedCall(double seconds, std::function<void()> action, bool realTime) {
    if (realTime) {
        co_await RealSeconds{seconds};
    } else {
        co_await Seconds{seconds};
    }
    if (action) action();
}

}  // namespace

RoutineHandle Scheduler::Run(Routine routine, std::string tag) {
    // The null owner is what Stop later tests for.
    return Engine::current().routines().start(std::move(routine), nullptr, {}, std::move(tag));
}

RoutineHandle Scheduler::CallAfter(double seconds, std::function<void()> action, std::string tag,
                                   bool realTime) {
    return Run(delayedCall(seconds, std::move(action), realTime), std::move(tag));
}

// A handle without a task, or one whose task belongs to an owner, is ignored, so a component's
// routine cannot be stopped from here.
void Scheduler::Stop(const RoutineHandle& routine) {
    if (auto task = routine.task(); task && task->owner == nullptr) Engine::current().routines().stop(*task);
}

void Scheduler::StopTag(std::string_view tag) {
    Engine::current().routines().stopUnowned(tag, true);
}

void Scheduler::StopAll() {
    Engine::current().routines().stopUnowned();
}

std::size_t Scheduler::RunningCount() {
    RoutineRunner& r = Engine::current().routines();
    return r.runningUnownedCount();
}

}  // namespace platform
