#include "platform/engine/BehaviourList.h"

#include "platform/engine/Component.h"

namespace platform {

void BehaviourList::add(Component& c) {
    if (!dropped_.empty() && dropped_.contains(&typeid(c))) return;
    if (items_.size() % 64 == 0) ready_.push_back(0);
    c.*slot_ = items_.size();
    items_.push_back(&c);
}

void BehaviourList::markReady(const Component& c) {
    const std::size_t slot = c.*slot_;
    if (slot != SIZE_MAX) ready_[slot / 64] |= bit(slot);
}

void BehaviourList::unmark(const Component& c) {
    const std::size_t slot = c.*slot_;
    if (slot != SIZE_MAX) unmark(slot);
}

void BehaviourList::remove(Component& c) {
    std::size_t& slot = c.*slot_;
    if (slot == SIZE_MAX) return;
    items_[slot] = nullptr;
    unmark(slot);
    slot = SIZE_MAX;
    ++dead_;
}

void BehaviourList::dropClassOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (!dropped_.insert(type).second) return;
    for (Component* other : items_) {
        if (other && &typeid(*other) == type) remove(*other);
    }
}

void BehaviourList::compactNow() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Component* c = items_[i];
        if (!c) continue;
        const bool marked = (ready_[i / 64] & bit(i)) != 0;
        // out <= i, so no mark is overwritten before it is read.
        ready_[out / 64] = (ready_[out / 64] & ~bit(out)) | (marked ? bit(out) : 0);
        c->*slot_ = out;
        items_[out++] = c;
    }
    items_.resize(out);
    ready_.resize((out + 63) / 64);
    if (out % 64 != 0) ready_.back() &= bit(out) - 1;  // no marks past the last slot
    dead_ = 0;
}

}  // namespace platform
