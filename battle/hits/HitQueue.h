#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class BaseHitData;

// The records waiting for a status-effect runner's frame step, oldest first. Every runner is handed
// and drains several a frame, so the queue is a ring that keeps its slots: once it has grown to its
// longest length it no longer calls the heap.
class HitQueue {
public:
    using value_type = std::shared_ptr<BaseHitData>;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    value_type& front() { return slots_[head_]; }
    const value_type& front() const { return slots_[head_]; }

    void push_back(const value_type& record) { push_back(value_type(record)); }
    void push_back(value_type&& record) {
        if (count_ == capacity_) [[unlikely]] {
            pushGrowing(std::move(record));
            return;
        }
        // Every slot outside the queued run holds an empty record (a taken one is moved out), so the
        // record is made over it without a release.
        std::construct_at(&slots_[(head_ + count_++) & (capacity_ - 1)], std::move(record));
    }
    // The oldest record, out of the queue.
    value_type take_front() {
        value_type record = std::move(slots_[head_]);
        drop_moved_front();
        return record;
    }
    void pop_front() { take_front(); }
    // Counts out the oldest record once its hold has been moved out of front().
    void drop_moved_front() {
        head_ = (head_ + 1) & (capacity_ - 1);
        --count_;
    }
    void clear() {
        while (count_ != 0) pop_front();
        head_ = 0;
    }

private:
    [[gnu::noinline]] void pushGrowing(value_type&& record) {
        grow();
        push_back(std::move(record));
    }
    // Doubles the ring (a power of two, so that a slot's index wraps with a mask), oldest first. Out
    // of line: a push runs thousands of times a frame and grows a handful of times in a battle.
    [[gnu::noinline]] void grow() {
        std::vector<value_type> slots(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            slots[i] = std::move(slots_[(head_ + i) & (slots_.size() - 1)]);
        slots_ = std::move(slots);
        capacity_ = slots_.size();
        head_ = 0;
    }

    std::vector<value_type> slots_;
    // slots_.size(), kept beside the ring's indices.
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};
