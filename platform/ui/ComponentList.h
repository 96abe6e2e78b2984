#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"

namespace platform {

class Engine;

// The enabled components of one kind in an engine (canvases, world renderers), kept by the components
// themselves from OnEnable to OnDisable, so a frame finds them without a search through every component.
// Entries are in the order the components were created.
// A number that grows with every call: components take one when they are made, for creation order.
inline std::uint64_t nextCreationSequence() {
    static std::uint64_t counter = 0;
    return ++counter;
}

template <class T>
class ComponentList {
public:
    explicit ComponentList(Engine&) {}

    // Lists the component under its creation sequence (unique to it); listing it again changes nothing.
    void add(T& item, std::uint64_t sequence) {
        const auto at = find(sequence);
        if (at != entries_.end() && at->sequence == sequence) return;
        entries_.insert(at, {Ref<T>(item), sequence});
    }
    void remove(std::uint64_t sequence) {
        const auto at = find(sequence);
        if (at != entries_.end() && at->sequence == sequence) entries_.erase(at);
    }
    // The live entries, in creation order.
    std::vector<T*> items() const {
        std::vector<T*> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) {
            if (T* t = e.item.get()) out.push_back(t);
        }
        return out;
    }

private:
    struct Entry {
        Ref<T> item;
        std::uint64_t sequence;
    };
    // Entries stay in creation order, so the place of a sequence is a binary search away.
    typename std::vector<Entry>::iterator find(std::uint64_t sequence) {
        return std::lower_bound(entries_.begin(), entries_.end(), sequence,
                                [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
    }

    std::vector<Entry> entries_;
};

}  // namespace platform
