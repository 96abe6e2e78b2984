#include "platform/services/EventQueue.h"

#include <cmath>

namespace platform {

void EventQueue::schedule(double delaySeconds, std::function<void()> call) {
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
    _calls.emplace(std::make_pair(_now + delaySeconds, _sequence++), std::move(call));
}

void EventQueue::advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) _now += seconds;
    while (!_calls.empty() && _calls.begin()->first.first <= _now) {
        auto call = std::move(_calls.begin()->second);
        _calls.erase(_calls.begin());
        if (call) call();
    }
}

}  // namespace platform
