#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"

namespace platform {

class Sequence;
class TweenRunner;

enum class LoopType { Restart, Yoyo };

// A value animated over time, made by the Tweens factories and run once per frame in the engine's tween
// phase (scaled time, or unscaled with setUnscaled). A tween made before the tween phase of a frame
// advances by that frame's time already. After its delay it reads its start value, then moves to its end
// value over its duration, eased; at the end it calls its completion and dies. A tween whose target is
// destroyed dies without calling back. A dead tween ignores every call, so holding one is always safe.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& setDelay(float seconds);
    Tween& setId(std::string id);
    Tween& setUnscaled(bool unscaled = true);
    // `loops` cycles in all; -1 repeats for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> callback);

    // Dies now; with `complete`, first jumps to the end and calls the completion (an endless tween
    // ends its current cycle).
    void kill(bool complete = false);
    void complete() { kill(true); }

    bool isActive() const { return !dead_; }
    const std::string& id() const { return id_; }
    bool unscaled() const { return unscaled_; }
    float delay() const { return delay_; }
    // One cycle.
    float duration() const { return static_cast<float>(duration_); }
    // Delay and every cycle; infinite for endless loops.
    double fullDuration() const;
    // Seconds played since the delay ended.
    double elapsed() const { return position_; }

protected:
    Tween(double duration, Ease ease) : duration_(duration), ease_(ease) {}

    // Reads the start values, when the tween first runs after its delay.
    virtual void begin() {}
    // Shows the tween `time` seconds into a cycle (0 to duration); `cycle` counts the cycles from 0.
    virtual void renderAt(double time, int cycle) = 0;
    virtual bool targetAlive() const { return true; }
    // Whether Yoyo loops may show it backwards; sequences loop by restarting instead.
    virtual bool playsBackwards() const { return true; }
    // Shows the start of a cycle again, for the next cycle of the sequence that runs it.
    virtual void rewind() { renderAt(0, 0); }
    // Eased progress of a time within the cycle.
    float progressAt(double time) const;
    void setDuration(double duration) { duration_ = duration; }
    bool dead() const { return dead_; }

private:
    friend class TweenRunner;
    friend class Sequence;

    // One frame of a top-level tween; false once it is dead.
    bool advance(double dt);
    // Moves a nested tween to `local` seconds from its place in a sequence (delay included).
    void seek(double local);
    // Back to before its start, for the next cycle of its sequence.
    void restart();
    double loopsDuration() const;
    bool backwardsIn(int cycle) const;
    // Renders `position_`; at the end renders the last frame and reports true.
    bool renderPosition();
    void renderCycleEnd(int cycle);
    void finish();

    double duration_;
    Ease ease_;
    float overshoot_ = kDefaultOvershoot;
    float delay_ = 0;
    double delayLeft_ = 0;
    double position_ = 0;
    int loops_ = 1;
    int renderedCycle_ = 0;
    LoopType loopType_ = LoopType::Restart;
    std::string id_;
    bool unscaled_ = false;
    bool started_ = false;
    bool dead_ = false;
    bool nestedDone_ = false;
    bool nested_ = false;  // a sequence runs it; it is then not run on its own
    std::function<void()> onComplete_;
};

}  // namespace platform
