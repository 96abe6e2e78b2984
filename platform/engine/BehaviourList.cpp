#include "platform/engine/BehaviourList.h"

#include "platform/engine/Component.h"

namespace platform {

void BehaviourList::add(Component& c) {
    if (!dropped_.empty() && dropped_.contains(&typeid(c))) return;
    c.*slot_ = items_.size();
    items_.push_back(&c);
}

void BehaviourList::remove(Component& c) {
    std::size_t& slot = c.*slot_;
    if (slot == SIZE_MAX) return;
    items_[slot] = nullptr;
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

void BehaviourList::compact() {
    // Keeps creation order; done once many slots are empty so passes do not walk holes forever.
    if (dead_ < 64 || dead_ * 4 < items_.size()) return;
    std::size_t out = 0;
    for (Component* c : items_) {
        if (!c) continue;
        c->*slot_ = out;
        items_[out++] = c;
    }
    items_.resize(out);
    dead_ = 0;
}

}  // namespace platform
