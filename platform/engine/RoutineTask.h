#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace platform {

class Component;

// One started routine as the runner keeps it: the stack of nested routines (the innermost on top), its
// wait, and who owns it. Owned by the RoutineRunner; RoutineHandle observes it.
class RoutineTask {
public:
    std::vector<Routine::Handle> stack;
    Routine::Wait wait;
    double waitEnd = 0;
    Component* owner = nullptr;  // nullptr: a routine of the second scheduler
    std::string name;
    std::string tag;
    std::int64_t lastStepFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    bool alive() const { return !stopped && !finished; }
};

}  // namespace platform
