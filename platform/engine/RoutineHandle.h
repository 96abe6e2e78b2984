#pragma once

#include <cstdint>

namespace platform {

class RoutineTask;

// Names one started routine, to stop it or ask whether it still runs. Empty when the start failed.
// Copies are cheap; a handle outliving its routine only answers that it no longer runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineTask& task, std::uint64_t generation) : task_(&task), generation_(generation) {}

    // Both inline, with the task (RoutineTask.h).
    inline bool running() const;
    explicit operator bool() const { return running(); }
    // The task while it is the one this handle was made for (running or just ended), else nullptr.
    inline RoutineTask* task() const;

private:
    RoutineTask* task_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace platform

// running() and task(), inline.
#include "platform/engine/RoutineTask.h"
