#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/services/EventQueue.h"
#include "platform/services/Signal.h"

namespace platform {

class Settings;

// Stand-in of the timed-rewards facility: a clock (the wall clock unless a
// source is given), a fetch of the current date at start-up, a list of rewards
// and a claim that is ready again `intervalSeconds` of update() time after
// the last one.
class TimedRewards {
public:
    struct Reward {
        int amount = 0;
    };
    struct Options {
        double fetchDelaySeconds = 0.5;
        double intervalSeconds = 14400;
        std::vector<Reward> rewards{{100}};
    };
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // From timedRewards.fetchDelaySeconds, .intervalSeconds and .rewards (a list of {"amount": n}).
    static Options optionsFromSettings(const Settings& settings);

    explicit TimedRewards(Options options, Clock clock = std::chrono::system_clock::now);

    // Fetches the current date; timeFetched() is sent when it arrives.
    void start();
    void update(double deltaSeconds) { queue_.advance(deltaSeconds); }

    std::chrono::system_clock::time_point now() const { return clock_(); }
    // The local wall-clock reading of now(), counted in seconds from 1970-01-01 00:00 of that reading.
    std::int64_t localSeconds() const;
    bool hasFetchedTime() const { return fetched_; }

    const std::vector<Reward>& rewards() const { return options_.rewards; }
    bool isReady() const { return queue_.now() >= readyAt_; }
    double secondsUntilReady() const;
    // Claims reward `index` when ready: sends claimed(index) and restarts the wait.
    bool claim(std::size_t index);

    Signal<std::chrono::system_clock::time_point>& timeFetched() { return timeFetched_; }
    Signal<std::size_t>& claimed() { return claimed_; }

private:
    Options options_;
    Clock clock_;
    EventQueue queue_;
    bool fetched_ = false;
    double readyAt_ = 0;
    Signal<std::chrono::system_clock::time_point> timeFetched_;
    Signal<std::size_t> claimed_;
};

}  // namespace platform
