/*
 * Maintains the slots and two levels of ready bits that frame passes walk. A listed component's
 * slot member equals its index in items_, and SIZE_MAX means it is not listed. Changes to the
 * marks raise changes_, which makes marks() rebuild its list.
 */
#include "platform/engine/BehaviourList.h"

#include "platform/engine/Component.h"

namespace platform {

void BehaviourList::add(Component& c) {
    if (!dropped_.empty() && dropped_.contains(&typeid(c))) return;
    // The 65th slot adds a second word to ready_, the 4097th a second word to busy_. The new slot
    // starts unmarked.
    if (items_.size() % 64 == 0) {
        if (ready_.size() % 64 == 0) busy_.push_back(0);
        ready_.push_back(0);
    }
    c.*slot_ = items_.size();
    items_.push_back(&c);
}

void BehaviourList::markReady(const Component& c) {
    const std::size_t slot = c.*slot_;
    if (slot == SIZE_MAX) return;
    std::uint64_t& word = ready_[slot / 64];
    if ((word & bit(slot)) != 0) return;
    word |= bit(slot);
    // Slot 4200 is bit 40 of ready_[65], which is bit 1 of busy_[1].
    busy_[slot / 4096] |= bit(slot / 64);
    ++changes_;
}

void BehaviourList::rebuildRun() {
    run_.clear();
    for (std::size_t group = 0; group < busy_.size(); ++group) {
        // words & (words - 1) clears the lowest set bit, so 1100 becomes 1000.
        for (std::uint64_t words = busy_[group]; words != 0; words &= words - 1) {
            const std::size_t w = group * 64 + static_cast<std::size_t>(std::countr_zero(words));
            for (std::uint64_t bits = ready_[w]; bits != 0; bits &= bits - 1) {
                const std::size_t slot = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                run_.push_back({items_[slot], slot});
            }
        }
    }
    runBuilt_ = changes_;
}

void BehaviourList::unmark(const Component& c) {
    const std::size_t slot = c.*slot_;
    if (slot != SIZE_MAX) unmark(slot);
}

void BehaviourList::remove(Component& c) {
    std::size_t& slot = c.*slot_;
    if (slot == SIZE_MAX) return;
    items_[slot] = nullptr;
    // Needs the old index, so it runs before the slot is reset.
    unmark(slot);
    slot = SIZE_MAX;
    ++dead_;
}

void BehaviourList::dropClassOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (!dropped_.insert(type).second) return;
    for (Component* other : items_) {
        // remove only empties the entry, so this loop over items_ stays valid.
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
    // With 70 slots left, the last word keeps bits 0 to 5. A multiple of 64 is skipped, as its
    // mask would clear a full word.
    if (out % 64 != 0) ready_.back() &= bit(out) - 1;  // no marks past the last slot
    busy_.assign((ready_.size() + 63) / 64, 0);
    for (std::size_t w = 0; w < ready_.size(); ++w) {
        if (ready_[w] != 0) busy_[w / 64] |= bit(w);
    }
    dead_ = 0;
    // Slots have moved, so the built list is stale even if the same components are marked.
    ++changes_;
}

}  // namespace platform
