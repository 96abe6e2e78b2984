/*
 * Runs a tween's clock through delay, cycles and end. A free tween is moved by advance with frame
 * times, a nested one by seek with absolute times from its sequence; both call begin once, when
 * the delay is over, set position_ and let renderPosition turn it into a cycle and a time within
 * it. A free tween ends as dead_, a nested one as nestedDone_, so that restart can run it again.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

// Frame times are summed in floating point; a tween within this of its end has reached it.
constexpr double kEndSlack = 1e-6;

}  // namespace

Tween& Tween::setEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Once started, the delay is spent and changing it has no effect.
    if (!started_) {
        delay_ = seconds > 0 ? seconds : 0;
        delayLeft_ = delay_;
    }
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    // Normalized to -1 for endless or at least 1, so 0 plays once.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

double Tween::loopsDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

double Tween::fullDuration() const {
    return delay_ + loopsDuration();
}

float Tween::progressAt(double time) const {
    // With no duration there is nothing to divide by, and the tween shows its end at once.
    if (duration_ <= 0) return 1;
    return evaluateEase(ease_, static_cast<float>(time / duration_), overshoot_);
}

bool Tween::backwardsIn(int cycle) const {
    return loopType_ == LoopType::Yoyo && cycle % 2 == 1 && playsBackwards();
}

void Tween::renderCycleEnd(int cycle) {
    // A backwards cycle ends at time 0, so a Yoyo tween with two loops finishes on its start
    // value.
    renderAt(backwardsIn(cycle) ? 0 : duration_, cycle);
}

bool Tween::renderPosition() {
    // An endless tween compares with infinity and so does not get here by time.
    const bool atEnd = position_ >= loopsDuration() - kEndSlack;
    int cycle = atEnd ? (loops_ < 0 ? 0 : loops_ - 1)
                      : (duration_ > 0 ? static_cast<int>(std::floor(position_ / duration_)) : 0);
    // A frame that crosses into a later cycle first shows the end of the cycle it leaves, so nothing
    // of that cycle (sequence callbacks) is skipped.
    if (cycle > renderedCycle_) {
        renderCycleEnd(renderedCycle_);
        renderedCycle_ = cycle;
    }
    if (atEnd) {
        renderCycleEnd(cycle);
        return true;
    }
    // With a duration of 2, position 2.5 is cycle 1 at time 0.5; a backwards Yoyo cycle shows it
    // as 1.5.
    double time = position_ - cycle * duration_;
    if (backwardsIn(cycle)) time = duration_ - time;
    renderAt(time, cycle);
    return false;
}

void Tween::finish() {
    if (dead_) return;
    // Marked dead before the callback, so a kill from inside it does nothing and completion is
    // reported once.
    dead_ = true;
    if (onComplete_) onComplete_();
}

bool Tween::advance(double dt) {
    if (dead_) return false;
    if (!targetAlive()) {
        dead_ = true;
        return false;
    }
    if (!started_) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEndSlack) return true;
        // Time beyond the delay is played in the same frame: a delay of 0.5 and a dt of 0.7 start
        // the tween at 0.2.
        dt = delayLeft_ < 0 ? -delayLeft_ : 0;
        started_ = true;
        begin();
    }
    position_ += dt;
    if (renderPosition()) {
        // Rendering runs setters and callbacks that may kill the tween; it then ends without
        // completing.
        if (!dead_) finish();
        return false;
    }
    return !dead_;
}

void Tween::kill(bool complete) {
    if (dead_) return;
    if (!complete) {
        dead_ = true;
        return;
    }
    if (!targetAlive()) {
        dead_ = true;
        return;
    }
    // A tween completed during its delay still needs begin, which reads its start state.
    if (!started_) {
        started_ = true;
        begin();
    }
    if (loops_ < 0) {
        // An endless tween ends its current cycle.
        const double cycle = duration_ > 0 ? std::floor(position_ / duration_) : 0;
        // At position 5 with a duration of 2 the cycle is 2, so loops_ becomes 3 and the tween
        // ends at 6.
        loops_ = static_cast<int>(cycle) + 1;
    }
    position_ = loopsDuration();
    renderPosition();
    finish();
}

void Tween::seek(double local) {
    if (dead_ || nestedDone_ || local < delay_) return;
    if (!started_) {
        started_ = true;
        begin();
    }
    position_ = local - delay_;
    if (renderPosition()) {
        // Stops later seeks from repeating the completion callback until restart clears it.
        nestedDone_ = true;
        if (onComplete_) onComplete_();
    }
}

void Tween::restart() {
    // A tween that has not started has nothing to rewind. For the others started_ stays true, so
    // begin is not called again and each loop replays from the start value first read.
    if (!started_) return;
    rewind();
    position_ = 0;
    renderedCycle_ = 0;
    nestedDone_ = false;
}

}  // namespace platform
