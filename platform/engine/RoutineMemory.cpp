#include "platform/engine/RoutineMemory.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVANE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KORVANE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KORVANE_POISON(p, n) ((void)(p), (void)(n))
#define KORVANE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform::routine_memory {
namespace {

constexpr std::size_t kGrain = 32;
constexpr std::size_t kClasses = 64;  // blocks up to 2 KiB

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone: frames freed later in thread exit (statics holding routines)
// go back to the heap.
thread_local bool listsGone = false;

struct Lists {
    std::array<FreeBlock*, kClasses> heads{};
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

std::size_t classOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(std::size_t size) {
    const std::size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses || listsGone) return ::operator new(size);
    FreeBlock*& head = lists.heads[c];
    if (FreeBlock* b = head) {
        KORVANE_UNPOISON(b, (c + 1) * kGrain);
        head = b->next;
        // A listed block has usually gone cold; the next request of its size reads the next one's link.
        if (head) __builtin_prefetch(head, 1);
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size == 0 ? 1 : size);
    if (c >= kClasses || listsGone) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = lists.heads[c];
    lists.heads[c] = b;
    KORVANE_POISON(b, (c + 1) * kGrain);
}

}  // namespace platform::routine_memory
