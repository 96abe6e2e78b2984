#pragma once

#include <new>
#include <utility>

#include "platform/engine/RoutineMemory.h"

namespace platform {

// A routine of one step after its start, kept without a coroutine frame: the call it makes in the
// routine phase of the next frame. It lives in the routine memory and is freed by its runner.
// Calls are made by the thousand a frame, so one function both runs and frees one: a call that holds
// a pointer and a shared record fits the smallest block.
struct DeferredCall {
    enum class Op : bool { Run, Free };
    void (*op)(DeferredCall&, Op);

    // Runs the call and frees it, also when it throws.
    void runOnce() { op(*this, Op::Run); }
    // Frees it without running it.
    void free() noexcept { op(*this, Op::Free); }
};

template <class F>
DeferredCall* makeDeferredCall(F call) {
    struct Held : DeferredCall {
        F call;
    };
    void* memory = routine_memory::allocate(sizeof(Held));
    return new (memory) Held{{[](DeferredCall& c, DeferredCall::Op op) {
                                 auto& held = static_cast<Held&>(c);
                                 struct Freed {
                                     Held& held;
                                     ~Freed() {
                                         held.~Held();
                                         routine_memory::deallocate(&held, sizeof(Held));
                                     }
                                 } freed{held};
                                 if (op == DeferredCall::Op::Run) held.call();
                             }},
                             std::move(call)};
}

}  // namespace platform
