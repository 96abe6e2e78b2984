#pragma once

#include <memory>

namespace platform {

class RoutineTask;

// Names one started routine, to stop it or ask whether it still runs. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    explicit operator bool() const { return running(); }
    std::shared_ptr<RoutineTask> task() const { return task_.lock(); }

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace platform
