/*
 * Keeps tweens and callbacks as items with a start time and drives them from its own clock. The
 * public building calls place items through add, which extends the duration as needed; renderAt
 * then walks the items by place, seeking tweens to their local time and firing callbacks that are
 * due. Because callbacks may change or kill the sequence while it renders, the walk uses copied
 * indices and looks each item up afresh.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <numeric>

#include <spdlog/spdlog.h>

namespace platform {

Sequence& Sequence::add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    if (at < 0) at = 0;
    double end = at;
    if (tween) {
        // A rejected tween leaves the timeline untouched, including the place join uses.
        if (tween->nested_ || tween.get() == this || tween->dead()) {
            spdlog::warn(
                "tween not added to the sequence: it is dead, nested already or the sequence itself");
            return *this;
        }
        tween->nested_ = true;
        // Must come before fullDuration, which is infinite for an endless tween.
        if (tween->loops_ < 0) tween->loops_ = 1;
        end = at + tween->fullDuration();
    }
    items_.push_back({at, std::move(tween), std::move(callback)});
    // Marks the sorted order as stale; order() rebuilds it when the sizes differ.
    order_.clear();
    lastPlace_ = at;
    // The timeline only grows: joining a 1 s tween to a 3 s one leaves the end where it was.
    if (end > duration()) setDuration(end);
    return *this;
}

Sequence& Sequence::append(const std::shared_ptr<Tween>& tween) {
    return add(duration(), tween, {});
}

Sequence& Sequence::join(const std::shared_ptr<Tween>& tween) {
    return add(lastPlace_, tween, {});
}

Sequence& Sequence::insert(float at, const std::shared_ptr<Tween>& tween) {
    return add(at, tween, {});
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    return add(duration(), nullptr, std::move(callback));
}

Sequence& Sequence::insertCallback(float at, std::function<void()> callback) {
    return add(at, nullptr, std::move(callback));
}

Sequence& Sequence::appendInterval(float seconds) {
    if (seconds > 0) setDuration(duration() + seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (seconds <= 0) return *this;
    // An equal shift keeps the relative order, so order_ stays valid.
    for (Item& item : items_) item.at += seconds;
    lastPlace_ += seconds;
    setDuration(duration() + seconds);
    return *this;
}

const std::vector<std::size_t>& Sequence::order() {
    if (order_.size() != items_.size()) {
        order_.resize(items_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(),
                         [this](std::size_t a, std::size_t b) { return items_[a].at < items_[b].at; });
    }
    return order_;
}

bool Sequence::targetAlive() const {
    return std::all_of(items_.begin(), items_.end(), [](const Item& item) {
        // Dead tweens no longer count. A nested tween that has merely finished is not dead, so its
        // target is still checked.
        return !item.tween || item.tween->dead() || item.tween->targetAlive();
    });
}

void Sequence::rewind() {
    // Runs backwards so that, when several tweens drive one property, the start value of the first
    // added is written last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->restart();
        it->fired = false;
    }
}

void Sequence::renderAt(double time, int cycle) {
    if (cycle != cycle_) {
        rewind();
        cycle_ = cycle;
    }
    // An ease on the sequence bends its whole timeline: with a duration of 4 and InQuad, time 2
    // becomes 0.25 * 4 = 1.
    if (duration() > 0) time = progressAt(time) * duration();
    // Copies of the indices: a callback may add to the sequence.
    const std::vector<std::size_t> indices = order();
    for (std::size_t index : indices) {
        // An earlier callback may have killed the sequence; the remaining items must then stay
        // still.
        if (dead()) return;
        Item& item = items_[index];
        if (item.tween) {
            // Before the tween's place this is negative, and seek ignores it.
            item.tween->seek(time - item.at);
        } else if (!item.fired && item.at <= time + 1e-6) {
            // Set before the call, since the callback may grow items_ and leave the item reference
            // dangling.
            item.fired = true;
            // A copy: the callback may add to the sequence and move its items.
            std::function<void()> callback = item.callback;
            if (callback) callback();
        }
    }
}

}  // namespace platform
