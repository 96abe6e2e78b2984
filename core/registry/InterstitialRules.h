#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/registry/CHECK_AUTH_INTERSTITIAL.h"

// The interstitial rules of the login reply as the screens that insert interstitials read them.
class InterstitialRules {
public:
    InterstitialRules() = delete;

    // The rule of that kind when the server sent it for this player ("Y"); nullptr otherwise.
    static const INTERSTITIAL_AD_INFO* Targeted(std::string_view kind);
    // A rule's number: empty reads as 0, and so does anything but a whole number, with a warning.
    static int Number(const std::string& text, const char* what);
    // Raises the counter by 1 (never past the int range); when it is then a multiple of `every`
    // (never for 0), sets it to 0 and answers true.
    static bool CountToMultiple(int32_t& counter, int every);
};
