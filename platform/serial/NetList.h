#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/serial/NrbfRecord.h"

namespace platform::serial {

// A list that behaves like the reference class library's List<T> where the
// stored form and enumeration order depend on it: the capacity (0, then 4,
// then doubling) and the change counter are both written by the serializer.
// Elements are held by value; changing an element in place through
// operator[] does not count as a change, as with a record held by reference.
// Storage slots freed by a removal or a clear hold the element type's default
// (null for records), whatever the element type, so the stored bytes depend
// only on the elements, capacity and change counter. Old values read from a
// stored form written otherwise are kept as the "tail" and written back
// unchanged until their slots are reused or freed again.
template <class T>
class NetList {
public:
    using value_type = T;

    NetList() : emptyStorage_(sharedEmptyStorage()) {}

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    int32_t Capacity() const { return capacity_; }
    int32_t Version() const { return version_; }

    // Sets the storage length; a value below Count is an error.
    void SetCapacity(int32_t capacity) {
        if (capacity < Count()) throw std::out_of_range("NetList capacity below count");
        if (capacity == capacity_) return;
        capacity_ = capacity;
        tail_.clear();
        emptyStorage_ = capacity == 0 ? sharedEmptyStorage() : nullptr;
    }

    const T& operator[](int32_t index) const { return items_.at(checked(index)); }
    T& operator[](int32_t index) { return items_.at(checked(index)); }

    // Replaces the element at index (counts as a change).
    void Set(int32_t index, T value) {
        items_.at(checked(index)) = std::move(value);
        ++version_;
    }

    void Add(T value) {
        if (Count() == capacity_) ensureCapacity(Count() + 1);
        items_.push_back(std::move(value));
        dropTailFront();
        ++version_;
    }

    void Insert(int32_t index, T value) {
        if (index < 0 || index > Count()) throw std::out_of_range("NetList insert index");
        if (Count() == capacity_) ensureCapacity(Count() + 1);
        items_.insert(items_.begin() + index, std::move(value));
        dropTailFront();
        ++version_;
    }

    void RemoveAt(int32_t index) {
        const size_t at = checked(index);
        items_.erase(items_.begin() + at);
        freeSlots(1);
        ++version_;
    }

    // Removes the first element equal to value; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<int32_t>(it - items_.begin()));
        return true;
    }

    // Removes every element matching pred; counts as one change when any went.
    template <class Pred>
    int32_t RemoveAll(Pred pred) {
        auto it = std::remove_if(items_.begin(), items_.end(), pred);
        const auto removed = static_cast<int32_t>(items_.end() - it);
        if (removed == 0) return 0;
        items_.erase(it, items_.end());
        freeSlots(static_cast<size_t>(removed));
        ++version_;
        return removed;
    }

    void Clear() {
        const size_t freed = items_.size();
        items_.clear();
        freeSlots(freed);
        ++version_;
    }

    std::span<const T> Items() const { return items_; }
    // Old values read into the storage slots after the last element (see
    // above); slots beyond these hold the default value.
    std::span<const T> Tail() const { return tail_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    // Equal when stored alike: elements, old values in the storage, capacity
    // and change counter.
    bool operator==(const NetList& other) const {
        return items_ == other.items_ && tail_ == other.tail_ && capacity_ == other.capacity_ &&
               version_ == other.version_;
    }

    // A list as read back from the stored form: the stored storage length and
    // change counter are kept. `emptyStorage` identifies a zero-length storage
    // array shared with other lists of the same message.
    static NetList Restore(std::vector<T> items, std::vector<T> tail, int32_t capacity, int32_t version,
                           std::shared_ptr<const void> emptyStorage) {
        NetList list;
        list.items_ = std::move(items);
        if constexpr (kKeepsStale) {
            list.tail_ = std::move(tail);
            list.trimTail();
        }
        list.capacity_ = capacity;
        list.version_ = version;
        list.emptyStorage_ = capacity == 0 ? std::move(emptyStorage) : nullptr;
        return list;
    }

    // Identity of the zero-length storage array while the capacity is 0: a
    // new list shares one per element type, like the reference library, and
    // the serializer writes a shared array once.
    const void* EmptyStorageIdentity() const { return emptyStorage_.get(); }

private:
    static constexpr int32_t kMaxArrayLength = 0x7FEFFFFF;
    static constexpr bool kKeepsStale = !NetHoldsReferences<T>::value;

    // Trailing default values are implied, so the tail is kept without them.
    void trimTail() {
        if constexpr (kKeepsStale)
            while (!tail_.empty() && tail_.back() == T{}) tail_.pop_back();
    }

    // The slots just past the remaining elements now hold the default, ahead
    // of any old values read further along.
    void freeSlots(size_t count) {
        if (!tail_.empty()) tail_.insert(tail_.begin(), count, T{});
        trimTail();
    }

    void dropTailFront() {
        if (!tail_.empty()) tail_.erase(tail_.begin());
    }

    static const std::shared_ptr<const void>& sharedEmptyStorage() {
        static const std::shared_ptr<const void> token = std::make_shared<int>(0);
        return token;
    }

    size_t checked(int32_t index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("NetList index");
        return static_cast<size_t>(index);
    }

    void ensureCapacity(int32_t min) {
        int64_t next = capacity_ == 0 ? 4 : int64_t{capacity_} * 2;
        if (next > kMaxArrayLength) next = kMaxArrayLength;
        if (next < min) next = min;
        capacity_ = static_cast<int32_t>(next);
        emptyStorage_ = nullptr;
        tail_.clear();
    }

    std::vector<T> items_;
    std::vector<T> tail_;
    int32_t capacity_ = 0;
    int32_t version_ = 0;
    std::shared_ptr<const void> emptyStorage_;
};

}  // namespace platform::serial
