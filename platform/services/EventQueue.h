#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

// Timed calls of the service stand-ins. Time only moves when the owner
// advances it with the frame's time delta, so tests drive it without sleeping.
// Calls that fall due run in due order (ties in scheduling order), inside
// advance(), on the caller's thread.
class EventQueue {
public:
    void schedule(double delaySeconds, std::function<void()> call);
    // Moves time on and runs what fell due, including calls scheduled meanwhile
    // that are already due. Inline: asked every frame, mostly with nothing queued.
    void advance(double seconds) {
        if (std::isfinite(seconds) && seconds > 0) now_ += seconds;
        if (!calls_.empty()) runDue();
    }
    double now() const { return now_; }
    bool empty() const { return calls_.empty(); }
    void clear() { calls_.clear(); }

private:
    void runDue();

    double now_ = 0;
    std::uint64_t sequence_ = 0;
    std::multimap<std::pair<double, std::uint64_t>, std::function<void()>> calls_;
};

}  // namespace platform
