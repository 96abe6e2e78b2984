#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace platform {

// Plays the animations of one skeleton on track 0, without blending. advance(dt) moves the track by
// dt × time scale and fires, in time order, every event whose time lies in (previous time, new time];
// the first advance of an animation includes its events at 0. A looping animation wraps, fires its
// events again and reports a completion per loop; a non-looping one holds at its end and completes
// once, then the next queued animation starts. When a handler switches the animation, the rest of the
// old animation's events in that advance are dropped; the new animation starts with the next advance.
class AnimationState {
public:
    using EventHandler = std::function<void(const TrackEntry&, const SkeletonEvent&)>;
    using CompleteHandler = std::function<void(const TrackEntry&)>;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    // Empties the track.
    void setData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Plays `name` from 0, replacing the current animation and the queue. False, changing nothing, when
    // the skeleton has no such animation.
    bool setAnimation(std::string_view name, bool loop);
    // Plays `name` after the current animation completes (at once on an empty track).
    bool addAnimation(std::string_view name, bool loop);
    void clearTrack();

    bool hasAnimation(std::string_view name) const;
    // The duration of an animation of the skeleton, 0 when it has none of that name.
    float animationDuration(std::string_view name) const;
    // The playing animation, nullptr on an empty track.
    const TrackEntry* current() const { return current_.animation ? &current_ : nullptr; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    void setEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }
    void setCompleteHandler(CompleteHandler handler) { onComplete_ = std::move(handler); }

    void advance(float delta);

private:
    struct Queued {
        const SkeletonAnimationData* animation;
        bool loop;
    };
    void start(const SkeletonAnimationData* animation, bool loop);
    // Fires the events in (from, to]; false when a handler switched the animation.
    bool fireEvents(double from, double to, std::uint64_t generation);
    // Whether an event of the current animation lies in (from, to].
    bool eventDue(double from, double to) const;
    // The advance to `target` that may fire events, complete and start queued animations. Out of line,
    // so that the frames that only move the time on stay short.
    [[gnu::noinline]] void advanceWithHandlers(double target);
    bool complete(std::uint64_t generation);

    std::shared_ptr<const SkeletonData> data_;
    TrackEntry current_;
    std::deque<Queued> queue_;
    double lastTime_ = -1;  // below 0 before the first advance, so events at 0 fire
    bool held_ = false;
    float timeScale_ = 1;
    std::uint64_t generation_ = 0;  // changes with every switch of the animation
    EventHandler onEvent_;
    CompleteHandler onComplete_;
};

}  // namespace platform
