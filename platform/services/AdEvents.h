#pragma once

#include <functional>
#include <string>

#include "platform/services/AdRequest.h"

namespace platform {

// The events of an advert object. An interstitial never sends started or rewarded.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(const AdReward& reward)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

}  // namespace platform
