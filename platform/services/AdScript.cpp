/*
 * Builds the advert scripts from settings by laying the configured values over built-in defaults.
 * Members are collected from the settings one at a time into a JSON object per advert kind, which
 * is then parsed into a script. Missing values, and lists without a usable entry, leave the
 * default in place.
 */
#include "platform/services/AdScript.h"

#include <spdlog/spdlog.h>

#include "platform/settings/Settings.h"

namespace platform {

namespace {

// Names match exactly, including case, and "close" is a second spelling of "closeOnly". An unknown
// name is logged and yields nothing, so listOf skips it.
std::optional<AdOutcome> outcomeNamed(const std::string& name) {
    if (name == "rewardThenClose") return AdOutcome::RewardThenClose;
    if (name == "closeThenReward") return AdOutcome::CloseThenReward;
    if (name == "closeOnly" || name == "close") return AdOutcome::CloseOnly;
    if (name == "leaveApplication") return AdOutcome::LeaveApplication;
    spdlog::warn("adverts: unknown outcome '{}' in the advert script", name);
    return std::nullopt;
}

// Accepts a list or a single value, which becomes a list of one. Unreadable entries are dropped
// and later ones move up: "closeOnly", "bogus", "rewardThenClose" gives two outcomes. If nothing
// is left, as with an empty list, the fallback is used, so the result is empty only if the
// fallback is.
template <typename T, typename Read>
std::vector<T> listOf(JsonView value, const std::vector<T>& fallback, Read read) {
    if (!value.exists()) return fallback;
    std::vector<T> list;
    if (value.isArray()) {
        // The condition tests whether an entry could be read, not its value, so a fill of false is
        // kept.
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto entry = read(value[i])) list.push_back(*entry);
    } else if (auto entry = read(value)) {
        list.push_back(*entry);
    }
    return list.empty() ? fallback : list;
}

}  // namespace

AdScript AdScript::fromJson(JsonView script, AdKind kind) {
    // Defaults come from AdScripts because the interstitial has its own there: 3 seconds and
    // CloseOnly, against 5 seconds and RewardThenClose in a plain AdScript.
    AdScripts defaults;
    AdScript result = kind == AdKind::Rewarded ? defaults.rewarded : defaults.interstitial;
    result.fills = listOf<bool>(script["fill"], result.fills, [](JsonView v) { return v.boolean(); });
    result.loadDelaySeconds = script["loadDelaySeconds"].numberOr(result.loadDelaySeconds);
    result.failMessage = script["failMessage"].textOr(result.failMessage);
    result.showSeconds = script["showSeconds"].numberOr(result.showSeconds);
    result.outcomes = listOf<AdOutcome>(script["outcome"], result.outcomes, [](JsonView v) {
        auto name = v.text();
        return name ? outcomeNamed(*name) : std::nullopt;
    });
    result.rewardAfterCloseSeconds =
        script["rewardAfterCloseSeconds"].numberOr(result.rewardAfterCloseSeconds);
    result.reward.type = script["rewardType"].textOr(result.reward.type);
    result.reward.amount = script["rewardAmount"].numberOr(result.reward.amount);
    return result;
}

AdScripts AdScripts::fromSettings(const Settings& settings) {
    AdScripts scripts;
    scripts.initDelaySeconds = settings.number("adverts.initDelaySeconds", scripts.initDelaySeconds);
    // Member by member, so an environment variable can set any one of them.
    auto read = [&](const std::string& prefix) {
        Json script = Json::object();
        for (const char* member : {"fill", "loadDelaySeconds", "failMessage", "showSeconds", "outcome",
                                   "rewardAfterCloseSeconds", "rewardType", "rewardAmount"}) {
            Json value = settings.json(prefix + member);
            // Null values are left out of the object, so fromJson finds no such member and keeps
            // that kind's default.
            if (!value.is_null()) script[member] = std::move(value);
        }
        return script;
    };
    const Json rewarded = read("adverts.rewarded.");
    const Json interstitial = read("adverts.interstitial.");
    scripts.rewarded = AdScript::fromJson(JsonView(rewarded), AdKind::Rewarded);
    scripts.interstitial = AdScript::fromJson(JsonView(interstitial), AdKind::Interstitial);
    return scripts;
}

}  // namespace platform
