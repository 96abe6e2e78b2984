/*
 * Keeps timed calls ordered by due time, then sequence number, and runs those that are due.
 */
#include "platform/services/EventQueue.h"

#include <cmath>

namespace platform {

void EventQueue::schedule(double delaySeconds, std::function<void()> call) {
    // A NaN key would break the map's ordering.
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
    calls_.emplace(std::make_pair(now_ + delaySeconds, sequence_++), std::move(call));
}

void EventQueue::runDue() {
    while (!calls_.empty() && calls_.begin()->first.first <= now_) {
        // Taken out before running, because the call may schedule more or clear the queue.
        auto call = std::move(calls_.begin()->second);
        calls_.erase(calls_.begin());
        if (call) call();
    }
}

}  // namespace platform
