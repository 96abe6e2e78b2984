#pragma once

#include <new>
#include <utility>

#include "platform/engine/RoutineMemory.h"

namespace platform {

// A routine of one step after its start, kept without a coroutine frame: the call it makes in the
// routine phase of the next frame. It lives in the routine memory and is freed by its runner.
struct DeferredCall {
    void (*run)(DeferredCall&);
    void (*free)(DeferredCall&) noexcept;
};

template <class F>
DeferredCall* makeDeferredCall(F call) {
    struct Held : DeferredCall {
        F call;
    };
    void* memory = routine_memory::allocate(sizeof(Held));
    return new (memory) Held{{[](DeferredCall& c) { static_cast<Held&>(c).call(); },
                              [](DeferredCall& c) noexcept {
                                  auto& held = static_cast<Held&>(c);
                                  held.~Held();
                                  routine_memory::deallocate(&held, sizeof(Held));
                              }},
                             std::move(call)};
}

}  // namespace platform
