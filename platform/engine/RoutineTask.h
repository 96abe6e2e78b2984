#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Routine.h"

namespace platform {

class Component;

// One started routine as the runner keeps it: its innermost nested routine (each knows the one that
// awaits it), its wait, and who owns it. Owned by the RoutineRunner; RoutineHandle observes it.
//
// Tasks are recycled, never freed while their thread runs: a handle keeps the task and the generation
// it saw, and a recycled task has moved on to a later generation.
class RoutineTask {
public:
    // What the routine phase reads of every task comes first.
    Routine::Handle top;
    std::int64_t lastStepFrame = 0;
    double waitEnd = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    Routine::Wait wait;
    Component* owner = nullptr;  // nullptr: a routine of the second scheduler
    // The owner's other routines, in start order.
    RoutineTask* prevOwned = nullptr;
    RoutineTask* nextOwned = nullptr;
    std::uint64_t generation = 0;
    std::string name;
    std::string tag;

    bool alive() const { return !stopped && !finished; }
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
};

}  // namespace platform
