/*
 * Offers rewards that can be claimed again after a wait, and announces the current date once after
 * a delay. Two time sources are in use: clock_ gives the date, while the fetch delay and the claim
 * wait run on queue_, which update() moves. Changing the system time therefore does not shorten
 * the wait.
 */
#include "platform/services/TimedRewards.h"

#include <ctime>

#include "platform/engine/LocalTime.h"
#include "platform/net/JsonView.h"
#include "platform/settings/Settings.h"

namespace platform {

TimedRewards::Options TimedRewards::optionsFromSettings(const Settings& settings) {
    Options options;
    options.fetchDelaySeconds = settings.number("timedRewards.fetchDelaySeconds", options.fetchDelaySeconds);
    options.intervalSeconds = settings.number("timedRewards.intervalSeconds", options.intervalSeconds);
    const Json rewards = settings.json("timedRewards.rewards");
    JsonView list(rewards);
    // A missing, empty or non-array setting keeps the default list; an entry without a usable
    // amount becomes a reward of 0.
    if (list.isArray() && list.size() > 0) {
        options.rewards.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            options.rewards.push_back({static_cast<int>(list[i]["amount"].integerOr(0))});
    }
    return options;
}

TimedRewards::TimedRewards(Options options, Clock clock)
    : options_(std::move(options)), clock_(std::move(clock)) {}

void TimedRewards::start() {
    queue_.schedule(options_.fetchDelaySeconds, [this] {
        fetched_ = true;
        timeFetched_.emit(clock_());
    });
}

std::int64_t TimedRewards::localSeconds() const {
    const std::time_t utc = std::chrono::system_clock::to_time_t(clock_());
    return static_cast<std::int64_t>(utc) + LocalUtcOffsetSeconds(utc);
}

double TimedRewards::secondsUntilReady() const {
    return isReady() ? 0 : readyAt_ - queue_.now();
}

bool TimedRewards::claim(std::size_t index) {
    if (!isReady() || index >= options_.rewards.size()) return false;
    // Set before the signal, so a listener already sees the new wait: a claim at queue time 10
    // with an interval of 14400 is ready again at 14410.
    readyAt_ = queue_.now() + options_.intervalSeconds;
    claimed_.emit(index);
    return true;
}

}  // namespace platform
