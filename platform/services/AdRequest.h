#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// What an advert load asks for, as the advertising network receives it.
struct AdRequest {
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    std::string maxAdContentRating;  // empty: no rating asked
    // Further key-value extras (mediation settings), in the order added.
    std::vector<std::pair<std::string, std::string>> extras;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdKind { Rewarded, Interstitial };

}  // namespace platform
