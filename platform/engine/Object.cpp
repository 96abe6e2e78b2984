#include "platform/engine/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Single-threaded like the rest of the engine; slot 0 stays empty so a zero HandleId is null.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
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
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    releaseHandle();
}

void Object::releaseHandle() {
    if (id_.index == 0) return;
    HandleTable& t = table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    t.freeSlots.push_back(id_.index);
    --t.live;
    id_ = {};
}

Object* Object::resolve(HandleId id) {
    if (id.index == 0) return nullptr;
    const HandleTable& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::liveCount() {
    return table().live;
}

}  // namespace platform
