#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace platform {

// The second scheduler: routines and delayed calls owned by no component, so they outlive whoever
// started them and no deactivation stops them. They run in the same routine phase as the components'
// routines, in start order, and follow the same timing rules (first step inside Run). A tag groups them
// for stopping. Works on the current engine.
class Scheduler {
public:
    static RoutineHandle Run(Routine routine, std::string tag = {});
    // Calls `action` once `seconds` of scaled game time have passed (unscaled with realTime).
    static RoutineHandle CallAfter(double seconds, std::function<void()> action, std::string tag = {},
                                   bool realTime = false);
    static void Stop(const RoutineHandle& routine);
    static void StopTag(std::string_view tag);
    static void StopAll();
    static std::size_t RunningCount();
};

}  // namespace platform
