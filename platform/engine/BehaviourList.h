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
// and the component's own flags decide. A second level of bits, one for each word of marks that holds
// any, lets a pass cross long runs of idle slots a word of words at a time.
//
// A pass walks the marked slots as a plain list in slot order, rebuilt from the marks when they
// changed since it was last built. Any change of the marks during a pass sends the rest of that pass
// back to the marks themselves, which are always current.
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

    void unmark(std::size_t i) {
        std::uint64_t& word = ready_[i / 64];
        if ((word & bit(i)) == 0) return;
        word &= ~bit(i);
        if (word == 0) busy_[i / 4096] &= ~bit(i / 64);
        ++changes_;
    }
    void unmark(const Component& c);
    // The first marked slot in [from, end), else end. Reads the marks as they are now, so a pass may
    // change them as it goes.
    std::size_t nextReady(std::size_t from, std::size_t end) const {
        if (from >= end) return end;
        std::size_t word = from / 64;
        std::uint64_t bits = ready_[word] & (~std::uint64_t{0} << (from % 64));
        if (bits == 0) {
            word = nextBusyWord(word + 1);
            if (word * 64 >= end) return end;
            bits = ready_[word];
        }
        const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        return i < end ? i : end;
    }

    struct Marked {
        Component* component;
        std::size_t slot;
    };
    // Moves at each mark, unmark, removal and compaction.
    std::uint64_t changes() const { return changes_; }
    // The marked slots in slot order, as of changes().
    const std::vector<Marked>& marks() {
        if (runBuilt_ != changes_) rebuildRun();
        return run_;
    }

    std::size_t size() const { return items_.size(); }
    Component* operator[](std::size_t i) const { return items_[i]; }
    const std::vector<Component*>& items() const { return items_; }

private:
    std::vector<Component*> items_;  // nullptr where one was removed
    static std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << (i % 64); }
    void compactNow();
    void rebuildRun();
    // The first word of marks at or after `word` that holds a mark, else one past the last word.
    std::size_t nextBusyWord(std::size_t word) const {
        std::size_t group = word / 64;
        if (group >= busy_.size()) return ready_.size();
        std::uint64_t bits = busy_[group] & (~std::uint64_t{0} << (word % 64));
        while (bits == 0) {
            if (++group >= busy_.size()) return ready_.size();
            bits = busy_[group];
        }
        return group * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }

    std::vector<std::uint64_t> ready_;  // bit i of word i / 64 marks slot i
    std::vector<std::uint64_t> busy_;   // bit w of word w / 64: word w of ready_ holds a mark
    std::size_t dead_ = 0;
    std::vector<Marked> run_;
    std::uint64_t changes_ = 0;
    std::uint64_t runBuilt_ = ~std::uint64_t{0};  // changes() when run_ was built
    std::size_t Component::*slot_;
    // Keyed by the class's type_info object: one class seen under two of them is merely learned twice.
    std::unordered_set<const std::type_info*> dropped_;
};

}  // namespace platform
