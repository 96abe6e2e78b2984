#pragma once

#include <string>

// One interstitial rule of the login reply: when, how often and on what condition an
// interstitial advert is shown.
struct INTERSTITIAL_AD_INFO {
    std::string seq;
    std::string apply;
    std::string apply_timing;
    std::string timing_value;
    std::string condition;
    std::string condition_value;
    std::string target;
    std::string rdate;
};

struct CHECK_AUTH_INTERSTITIAL {
    // "Y" when the rule applies to this player.
    std::string is_target;
    INTERSTITIAL_AD_INFO ad_info;
};
