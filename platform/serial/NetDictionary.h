#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/serial/HashHelpers.h"

namespace platform::serial {

// A dictionary that behaves like the reference class library's
// Dictionary<K,V> where the stored form and the game's "first in enumeration
// order" rules depend on it: entries enumerate in slot order, a removed
// entry's slot is reused by the next insertion (last freed first), the bucket
// count is a prime that grows with the count, and the change counter moves on
// every add, overwrite, removal and clear. Values are held by value; changing
// one in place through Find or At does not count as a change.
template <class K, class V>
class NetDictionary {
public:
    using key_type = K;
    using mapped_type = V;

    int32_t Count() const { return static_cast<int32_t>(slots_.size()) - freeCount_; }
    int32_t Version() const { return version_; }
    // Bucket count: 0 until the first insertion, then a prime.
    int32_t HashSize() const { return hashSize_; }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // Adds a new key; an existing key is an error, as in the reference library.
    void Add(const K& key, V value) {
        if (!insert(key, std::move(value), true)) throw std::invalid_argument("NetDictionary: duplicate key");
    }
    // Adds or overwrites (the indexer setter).
    void Set(const K& key, V value) { insert(key, std::move(value), false); }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const int32_t slot = it->second;
        index_.erase(it);
        slots_[slot].entry.reset();
        slots_[slot].next = freeList_;
        freeList_ = slot;
        ++freeCount_;
        ++version_;
        return true;
    }

    void Clear() {
        if (!slots_.empty()) {
            slots_.clear();
            index_.clear();
            freeList_ = -1;
            freeCount_ = 0;
        }
        ++version_;
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    V& At(const K& key) {
        V* value = Find(key);
        if (!value) throw std::out_of_range("NetDictionary: key not found");
        return *value;
    }
    const V& At(const K& key) const {
        const V* value = Find(key);
        if (!value) throw std::out_of_range("NetDictionary: key not found");
        return *value;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* value = Find(key);
        if (value) out = *value;
        return value != nullptr;
    }

    // Calls fn(key, value) for every entry in enumeration order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& slot : slots_)
            if (slot.entry) fn(slot.entry->first, slot.entry->second);
    }
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (auto& slot : slots_)
            if (slot.entry) fn(slot.entry->first, slot.entry->second);
    }

    // The entries in enumeration order.
    std::vector<std::pair<K, V>> Entries() const {
        std::vector<std::pair<K, V>> out;
        out.reserve(static_cast<size_t>(Count()));
        ForEach([&](const K& k, const V& v) { out.emplace_back(k, v); });
        return out;
    }

    // Equal when stored alike: entries in enumeration order, bucket count and
    // change counter.
    bool operator==(const NetDictionary& other) const {
        return hashSize_ == other.hashSize_ && version_ == other.version_ && Entries() == other.Entries();
    }

    // A dictionary as read back from the stored form: the bucket count and
    // change counter are kept and the entries enumerate in the stored order.
    // A repeated key is an error.
    static NetDictionary Restore(int32_t hashSize, int32_t version, std::vector<std::pair<K, V>> entries) {
        NetDictionary dict;
        if (hashSize != 0) {
            dict.hashSize_ = HashHelpers::GetPrime(hashSize);
            for (auto& [key, value] : entries) dict.Add(key, std::move(value));
        } else if (!entries.empty()) {
            throw std::invalid_argument("NetDictionary: entries without buckets");
        }
        dict.version_ = version;
        return dict;
    }

private:
    struct Slot {
        std::optional<std::pair<K, V>> entry;
        int32_t next = -1;
    };

    bool insert(const K& key, V value, bool add) {
        if (hashSize_ == 0) hashSize_ = HashHelpers::GetPrime(0);
        auto it = index_.find(key);
        if (it != index_.end()) {
            if (add) return false;
            slots_[it->second].entry->second = std::move(value);
            ++version_;
            return true;
        }
        int32_t slot;
        if (freeCount_ > 0) {
            slot = freeList_;
            freeList_ = slots_[slot].next;
            --freeCount_;
        } else {
            if (static_cast<int32_t>(slots_.size()) == hashSize_)
                hashSize_ = HashHelpers::ExpandPrime(static_cast<int32_t>(slots_.size()));
            slot = static_cast<int32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(key, std::move(value));
        slots_[slot].next = -1;
        index_.emplace(key, slot);
        ++version_;
        return true;
    }

    std::vector<Slot> slots_;
    std::unordered_map<K, int32_t> index_;
    int32_t hashSize_ = 0;
    int32_t freeList_ = -1;
    int32_t freeCount_ = 0;
    int32_t version_ = 0;
};

}  // namespace platform::serial
