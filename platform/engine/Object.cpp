/*
 * Gives each object a handle, made of a slot index and a generation, in one global table and takes
 * it back on destruction. Freed slots are reused under a new generation, so old handles do not
 * match the new object.
 */
#include "platform/engine/Object.h"

#include <vector>

namespace platform {
namespace {

// Single-threaded like the rest of the engine; slot 0 stays empty so a zero HandleId is null.
struct HandleTable {
    std::vector<HandleSlot> slots{HandleSlot{}};
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

HandleTable& table() {
    static HandleTable instance;
    return instance;
}

}  // namespace

Object::Object() {
    HandleTable& t = table();
    std::uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Growing may move the slots, so the cached pointer and count are renewed; reusing a freed
        // slot moves nothing.
        slots_ = t.slots.data();
        slotCount_ = static_cast<std::uint32_t>(t.slots.size());
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    releaseHandle();
}

void Object::releaseHandle() {
    // Index 0 marks a handle already released, so the destructor can call this again without
    // effect.
    if (id_.index == 0) return;
    HandleTable& t = table();
    HandleSlot& slot = t.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    t.freeSlots.push_back(id_.index);
    --t.live;
    id_ = {};
}

std::size_t Object::liveCount() {
    return table().live;
}

}  // namespace platform
