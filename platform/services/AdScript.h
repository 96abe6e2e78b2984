#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/JsonView.h"
#include "platform/services/AdRequest.h"

namespace platform {

class Settings;

// How a showing of the stand-in ends.
enum class AdOutcome {
    RewardThenClose,   // rewarded, then closed at the end of the showing
    CloseThenReward,   // closed, then rewarded a moment later (as networks sometimes do)
    CloseOnly,         // closed without a reward (skipped)
    LeaveApplication,  // the viewer left the app half-way, then it closed; no reward
};

// The scripted behaviour of one advert kind: whether each load fills, how long
// loads and showings take, and how each showing ends. Lists are used one entry
// per load or showing; the last entry repeats.
struct AdScript {
    std::vector<bool> fills{true};
    double loadDelaySeconds = 1.0;
    std::string failMessage = "No fill";
    double showSeconds = 5.0;
    std::vector<AdOutcome> outcomes{AdOutcome::RewardThenClose};
    double rewardAfterCloseSeconds = 0.2;
    AdReward reward{"Reward", 1};

    // Members: fill (bool or list), loadDelaySeconds, failMessage, showSeconds,
    // outcome (name or list of names), rewardAfterCloseSeconds, rewardType, rewardAmount.
    static AdScript fromJson(JsonView script, AdKind kind);
};

struct AdScripts {
    double initDelaySeconds = 0.5;
    AdScript rewarded;
    AdScript interstitial{{true}, 1.0, "No fill", 3.0, {AdOutcome::CloseOnly}, 0.2, {}};

    // From adverts.initDelaySeconds, adverts.rewarded and adverts.interstitial.
    static AdScripts fromSettings(const Settings& settings);
};

// The entry of a script list for the n-th use; the last entry repeats.
template <typename T>
T scriptEntry(const std::vector<T>& list, std::size_t n, T fallback) {
    if (list.empty()) return fallback;
    return list[n < list.size() ? n : list.size() - 1];
}

}  // namespace platform
