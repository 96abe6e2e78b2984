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

    void add(T& item, std::uint64_t sequence) {
        Ref<T> ref(item);
        for (const Entry& e : entries_) {
            if (e.item == ref) return;
        }
        auto at = std::upper_bound(entries_.begin(), entries_.end(), sequence,
                                   [](std::uint64_t s, const Entry& e) { return s < e.sequence; });
        entries_.insert(at, {ref, sequence});
    }
    void remove(T& item) {
        Ref<T> ref(item);
        std::erase_if(entries_, [&](const Entry& e) { return e.item == ref || !e.item; });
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
    std::vector<Entry> entries_;
};

}  // namespace platform
