#pragma once

#include <cstddef>

namespace platform::routine_memory {

// Blocks for coroutine frames. Routines start and end by the thousand each frame; a freed block goes
// to a per-thread list of its size and serves the next request of that size, so a steady game stops
// calling the heap. Sizes above the largest class go straight to the heap. Under the address
// sanitizer a listed block is poisoned, so a frame used after it ended is still reported.
void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;

}  // namespace platform::routine_memory
