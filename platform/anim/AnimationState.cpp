/*
 * Plays one animation at a time with a queue behind it, and calls handlers for events and
 * completions. advance takes a short path when nothing is due and otherwise leaves the work to
 * advanceWithHandlers, which walks events, loop ends and queued starts. Handlers may call back
 * into this object, so each switch raises generation_, and the walk compares it after a callback
 * and stops once it has changed.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace platform {

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The current entry and the queue point into the old data, so they must go with it.
    clearTrack();
}

bool AnimationState::setAnimation(std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) {
        spdlog::debug("skeleton {} has no animation \"{}\"", data_ ? data_->name() : "(none)", name);
        return false;
    }
    queue_.clear();
    start(animation, loop);
    return true;
}

bool AnimationState::addAnimation(std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) return false;
    // An animation held at its end still counts as current, so the new one is queued and starts
    // with the next advance.
    if (!current_.animation) {
        start(animation, loop);
    } else {
        queue_.push_back({animation, loop});
    }
    return true;
}

// held_ and lastTime_ can keep their values: advance returns at once on an empty track, and start
// resets both.
void AnimationState::clearTrack() {
    queue_.clear();
    current_ = TrackEntry{};
    ++generation_;
}

bool AnimationState::hasAnimation(std::string_view name) const {
    return data_ && data_->findAnimation(name);
}

float AnimationState::animationDuration(std::string_view name) const {
    const SkeletonAnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
    return animation ? animation->duration : 0.0f;
}

void AnimationState::start(const SkeletonAnimationData* animation, bool loop) {
    current_ = TrackEntry{animation, loop, 0, 0};
    lastTime_ = -1;
    held_ = false;
    ++generation_;
}

bool AnimationState::fireEvents(double from, double to, std::uint64_t generation) {
    for (const SkeletonEvent& e : current_.animation->events) {
        if (e.time <= from) continue;
        // Stopping here relies on the events being sorted by time.
        if (e.time > to) break;
        if (onEvent_) onEvent_(current_, e);
        if (generation_ != generation) return false;
    }
    return true;
}

bool AnimationState::eventDue(double from, double to) const {
    for (const SkeletonEvent& e : current_.animation->events) {
        if (e.time > from) return e.time <= to;
    }
    return false;
}

bool AnimationState::complete(std::uint64_t generation) {
    // Counted before the call, so the handler sees a total that includes this completion.
    ++current_.completions;
    if (onComplete_) onComplete_(current_);
    return generation_ == generation;
}

void AnimationState::advance(float delta) {
    if (!current_.animation || (held_ && queue_.empty())) return;
    // Animations only run forwards: a negative scale or frame time holds them.
    const double step = std::max(0.0, static_cast<double>(delta) * timeScale_);
    double target = static_cast<double>(current_.time) + step;
    // Most frames only move the time on: no event is due and the end is not reached, so no handler runs.
    if (!held_ && target < current_.animation->duration && !eventDue(lastTime_, target)) {
        current_.time = static_cast<float>(target);
        lastTime_ = target;
        return;
    }
    advanceWithHandlers(target);
}

void AnimationState::advanceWithHandlers(double target) {
    // A handler may replace the data; the animation being walked stays alive until the advance ends.
    const std::shared_ptr<const SkeletonData> keep = data_;
    for (;;) {
        // Taken anew on each pass, because start below raises generation_ too and would otherwise
        // look like a switch made by a handler.
        const std::uint64_t generation = generation_;
        if (held_) {
            if (queue_.empty()) return;
            Queued next = queue_.front();
            queue_.pop_front();
            start(next.animation, next.loop);
            // With a target of 0 the next pass fires the new animation's events at 0 and then
            // returns, unless its duration is 0.
            target = 0;
            continue;
        }
        const double duration = current_.animation->duration;
        const double end = std::min(target, duration);
        current_.time = static_cast<float>(end);
        if (!fireEvents(lastTime_, end, generation)) return;
        lastTime_ = end;
        if (target < duration) return;
        if (!complete(generation)) return;
        if (!current_.loop) {
            held_ = true;
            // Time past the end is not handed to the queued animation: it starts at 0 in this advance.
            if (queue_.empty()) return;
            continue;
        }
        if (!queue_.empty()) {
            Queued next = queue_.front();
            queue_.pop_front();
            start(next.animation, next.loop);
            target = 0;
            continue;
        }
        // A zero-length loop completes once per advance instead of spinning.
        if (duration <= 0) return;
        // Time left over carries into the next loop: with duration 1 and target 2.5, two
        // completions fire and the track ends at 0.5. Setting lastTime_ to -1 lets events at 0
        // fire again.
        target -= duration;
        lastTime_ = -1;
        current_.time = 0;
    }
}

}  // namespace platform
