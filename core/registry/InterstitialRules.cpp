/*
 * Looks up the interstitial rules, reads their numbers from text and advances the counters that
 * decide when one is due.
 */
#include "core/registry/InterstitialRules.h"

#include <charconv>
#include <climits>

#include <spdlog/spdlog.h>

#include "core/registry/Global.h"

const INTERSTITIAL_AD_INFO* InterstitialRules::Targeted(std::string_view kind) {
    const auto found = Global::_intstConditionDic.find(kind);
    if (found == Global::_intstConditionDic.end() || found->second.is_target != "Y") return nullptr;
    return &found->second.ad_info;
}

int InterstitialRules::Number(const std::string& text, const char* what) {
    if (text.empty()) return 0;
    int value = 0;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is skipped.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The end check rejects trailing text: "12a" parses as 12 but stops early.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    spdlog::warn("interstitial rule: {} \"{}\" is not a whole number; it reads as 0", what, text);
    return 0;
}

bool InterstitialRules::CountToMultiple(int32_t& counter, int every) {
    // With every = 3, a counter of 2 becomes 3, is reset to 0 and answers true.
    counter = counter == INT32_MAX ? counter : counter + 1;
    // Widened: a saved count of the lowest int over -1 would overflow.
    if (every == 0 || static_cast<std::int64_t>(counter) % every != 0) return false;
    counter = 0;
    return true;
}
