#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

// A set of object handles by identity (two dead handles of different objects stay different), with
// open addressing: a membership test takes a step or two however many handles it holds. The
// handles of live objects are never zero, which marks a free slot.
class HandleSet {
public:
    bool contains(platform::HandleId id) const {
        if (slots_.empty()) return false;
        const std::uint64_t k = key(id);
        if (k == 0) return false;
        for (std::size_t i = home(k);; i = (i + 1) & mask()) {
            if (slots_[i] == k) return true;
            if (slots_[i] == 0) return false;
        }
    }

    // Adds the handle; one already there changes nothing.
    void insert(platform::HandleId id) {
        const std::uint64_t k = key(id);
        if (k == 0 || contains(id)) return;
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(k);
        ++count_;
        ++changes_;
    }

    // Removes the handle; one not there changes nothing.
    void erase(platform::HandleId id) {
        const std::uint64_t k = key(id);
        if (slots_.empty() || k == 0) return;
        std::size_t i = home(k);
        while (slots_[i] != k) {
            if (slots_[i] == 0) return;
            i = (i + 1) & mask();
        }
        // Moves later entries of the probe run back so that no search stops early at the hole.
        for (std::size_t j = (i + 1) & mask(); slots_[j] != 0; j = (j + 1) & mask()) {
            const std::size_t h = home(slots_[j]);
            const bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (between) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = 0;
        --count_;
        ++changes_;
    }

    void clear() {
        if (count_ == 0) return;
        std::fill(slots_.begin(), slots_.end(), 0);
        count_ = 0;
        ++changes_;
    }
    // Calls f with every handle, in no meaningful order.
    template <class F>
    void forEach(F&& f) const {
        // A cleared set keeps its slots; an empty one need not read them.
        if (count_ == 0) return;
        for (std::uint64_t k : slots_) {
            if (k != 0)
                f(platform::HandleId{static_cast<std::uint32_t>(k >> 32), static_cast<std::uint32_t>(k)});
        }
    }
    std::size_t size() const { return count_; }
    // How many inserts, erases and clears changed the set so far.
    std::uint64_t changeCount() const { return changes_; }
    bool empty() const { return count_ == 0; }

private:
    static std::uint64_t key(platform::HandleId id) {
        return (std::uint64_t{id.index} << 32) | id.generation;
    }
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(std::uint64_t k) const {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }
    void place(std::uint64_t k) {
        std::size_t i = home(k);
        while (slots_[i] != 0) i = (i + 1) & mask();
        slots_[i] = k;
    }
    void grow() {
        std::vector<std::uint64_t> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 8 : old.size() * 2, 0);
        for (std::uint64_t k : old) {
            if (k != 0) place(k);
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
    std::uint64_t changes_ = 0;
};
