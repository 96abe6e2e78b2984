#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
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
//
// Each slot also carries a ready mark, one bit, so that a pass finds the components that may run
// without reading the many that cannot (disabled, or on inactive objects). A component is marked
// when it may have become runnable; a pass unmarks it when it finds it is not, so the mark is a hint
// and the component's own flags decide.
class BehaviourList {
public:
    explicit BehaviourList(std::size_t Component::*slot) : slot_(slot) {}

    void add(Component& c);
    void remove(Component& c);
    void dropClassOf(const Component& c);
    // Keeps creation order; done once many slots are empty so passes do not walk holes forever. Asked
    // at every frame's end, so the test is inline.
    void compact() {
        if (dead_ >= 64 && dead_ * 4 >= items_.size()) compactNow();
    }
    void markReady(const Component& c);

    void unmark(std::size_t i) { ready_[i / 64] &= ~bit(i); }
    void unmark(const Component& c);
    // The first marked slot in [from, end), else end. Reads the marks as they are now, so a pass may
    // change them as it goes.
    std::size_t nextReady(std::size_t from, std::size_t end) const {
        if (from >= end) return end;
        std::size_t word = from / 64;
        std::uint64_t bits = ready_[word] & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word * 64 >= end) return end;
            bits = ready_[word];
        }
        const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        return i < end ? i : end;
    }

    std::size_t size() const { return items_.size(); }
    Component* operator[](std::size_t i) const { return items_[i]; }
    const std::vector<Component*>& items() const { return items_; }

private:
    std::vector<Component*> items_;  // nullptr where one was removed
    static std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << (i % 64); }
    void compactNow();

    std::vector<std::uint64_t> ready_;  // bit i of word i / 64 marks slot i
    std::size_t dead_ = 0;
    std::size_t Component::*slot_;
    // Keyed by the class's type_info object: one class seen under two of them is merely learned twice.
    std::unordered_set<const std::type_info*> dropped_;
};

}  // namespace platform
