#pragma once

#include <cstddef>
#include <new>

namespace platform::routine_memory {

// Blocks for coroutine frames and runner tasks. Routines start and end by the thousand each frame; a
// freed block goes to a per-thread list of its size and serves the next request of that size, so a
// steady game stops calling the heap. Sizes above the largest class go straight to the heap.
void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;

// An allocator over those blocks, for allocate_shared.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(routine_memory::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { routine_memory::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform::routine_memory
