#include "platform/engine/RoutineMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KORVANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KORVANE_POISON(p, n) ((void)(p), (void)(n))
#define KORVANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform::routine_memory {
namespace detail {

thread_local constinit FreeBlock* heads[kClasses] = {};

namespace {

// Set once the thread's lists are gone: frames freed later in thread exit (statics holding routines)
// go back to the heap.
thread_local constinit bool listsGone = false;

// Made when a thread first lists a block, so that its exit returns the listed blocks to the heap.
struct Lists {
    bool made = false;
    ~Lists() {
        listsGone = true;
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = heads[c]) {
                KORVANE_UNPOISON(b, (c + 1) * kGrain);
                heads[c] = b->next;
                ::operator delete(b);
            }
        }
    }
};

thread_local Lists lists;

}  // namespace

void* allocateNew(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses || listsGone) return ::operator new(size);
    return ::operator new((c + 1) * kGrain);
}

void deallocateSlow(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size);
    if (c >= kClasses || listsGone) {
        ::operator delete(block);
        return;
    }
    lists.made = true;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = heads[c];
    heads[c] = b;
    KORVANE_POISON(b, (c + 1) * kGrain);
}

}  // namespace detail

#if defined(__SANITIZE_ADDRESS__)
void* allocate(std::size_t size) {
    using namespace detail;
    const std::size_t c = classOf(size);
    if (c < kClasses) {
        if (FreeBlock* b = heads[c]) {
            KORVANE_UNPOISON(b, (c + 1) * kGrain);
            heads[c] = b->next;
            return b;
        }
    }
    return allocateNew(size);
}

void deallocate(void* block, std::size_t size) noexcept {
    detail::deallocateSlow(block, size);
}
#endif

}  // namespace platform::routine_memory
