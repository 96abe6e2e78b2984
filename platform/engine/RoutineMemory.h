#pragma once

#include <cstddef>

// Blocks for coroutine frames. Routines start and end by the thousand each frame; a freed block goes
// to a per-thread list of its size and serves the next request of that size, so a steady game stops
// calling the heap. Sizes above the largest class go straight to the heap. Under the address
// sanitizer a listed block is poisoned, so a frame used after it ended is still reported.
//   void* allocate(std::size_t size);
//   void deallocate(void* block, std::size_t size) noexcept;
// Both are inline for the common case, a block taken from or returned to a list that has one.
namespace platform::routine_memory {

namespace detail {

struct FreeBlock {
    FreeBlock* next;
};

inline constexpr std::size_t kGrain = 32;
inline constexpr std::size_t kClasses = 64;  // blocks up to 2 KiB

constexpr std::size_t classOf(std::size_t size) {
    return size == 0 ? 0 : (size + kGrain - 1) / kGrain - 1;
}

// The thread's lists by size class: plain data, so that a request reaches them without a call.
extern thread_local constinit FreeBlock* heads[kClasses];

// A block from the heap; the first block of a list; and everything the sanitizer watches.
void* allocateNew(std::size_t size);
void deallocateSlow(void* block, std::size_t size) noexcept;

}  // namespace detail

#if defined(__SANITIZE_ADDRESS__)
void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;
#else
inline void* allocate(std::size_t size) {
    const std::size_t c = detail::classOf(size);
    if (c < detail::kClasses) {
        if (detail::FreeBlock* b = detail::heads[c]) {
            detail::heads[c] = b->next;
            // A listed block has usually gone cold; the next request of its size reads the next one's link.
            if (b->next) __builtin_prefetch(b->next, 1);
            return b;
        }
    }
    return detail::allocateNew(size);
}

inline void deallocate(void* block, std::size_t size) noexcept {
    const std::size_t c = detail::classOf(size);
    detail::FreeBlock* const head = c < detail::kClasses ? detail::heads[c] : nullptr;
    if (!block || !head) {
        detail::deallocateSlow(block, size);
        return;
    }
    auto* b = static_cast<detail::FreeBlock*>(block);
    b->next = head;
    detail::heads[c] = b;
}
#endif

}  // namespace platform::routine_memory
