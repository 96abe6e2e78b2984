#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace platform {

class Component;

// Components in creation order, each knowing its slot (the member given at construction). Removing
// one empties its slot, so a pass by index over the list may remove entries; compact() closes the
// gaps between passes.
//
// A list for one frame hook (Update, LateUpdate) also drops classes that keep the empty default:
// when the default runs on a component, dropClassOf takes out every component of that exact class,
// and add() leaves out those made later, so a frame calls only the hooks a class overrides.
class BehaviourList {
public:
    explicit BehaviourList(std::size_t Component::*slot) : slot_(slot) {}

    void add(Component& c);
    void remove(Component& c);
    void dropClassOf(const Component& c);
    void compact();

    std::size_t size() const { return items_.size(); }
    Component* operator[](std::size_t i) const { return items_[i]; }
    const std::vector<Component*>& items() const { return items_; }

private:
    std::vector<Component*> items_;  // nullptr where one was removed
    std::size_t dead_ = 0;
    std::size_t Component::*slot_;
    // Keyed by the class's type_info object: one class seen under two of them is merely learned twice.
    std::unordered_set<const std::type_info*> dropped_;
};

}  // namespace platform
