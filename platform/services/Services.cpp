/*
 * Builds the HTTP client and the services from one Settings object and moves the time-driven ones
 * forward each frame. The client's options are worked out here, with unusable numbers replaced by
 * the client's defaults, while the services' own functions read theirs.
 */
#include "platform/services/Services.h"

#include <cmath>

namespace platform {

namespace {

// The setting is in seconds, the result in whole milliseconds: 2.5 gives 2500. Zero, negative and
// non-finite values give the fallback, so 0 does not switch a time-out off.
std::chrono::milliseconds secondsSetting(const Settings& settings, std::string_view path,
                                         std::chrono::milliseconds fallback) {
    const double seconds = settings.number(path, fallback.count() / 1000.0);
    if (!std::isfinite(seconds) || seconds <= 0) return fallback;
    return std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000)));
}

}  // namespace

HttpClient::Options Services::httpOptionsFromSettings(const Settings& settings) {
    HttpClient::Options options;
    options.connectTimeout = secondsSetting(settings, "http.connectTimeoutSeconds", options.connectTimeout);
    options.totalTimeout = secondsSetting(settings, "http.totalTimeoutSeconds", options.totalTimeout);
    options.allowPlainHttp = settings.flag("http.allowPlainHttp", false);
    const double maxReply = settings.number("http.maxReplyBytes", static_cast<double>(options.maxReplyBytes));
    // Checked while still a double, since converting a value outside the range of std::size_t is
    // undefined. NaN and infinity keep the default; 1000.7 becomes 1000.
    if (std::isfinite(maxReply) && maxReply >= 1 && maxReply <= 1e12)
        options.maxReplyBytes = static_cast<std::size_t>(maxReply);
    return options;
}

// Members are built in declaration order, whatever the order of this list: http_ has to stay
// declared before reachability_, which keeps a reference to it and is destroyed first.
Services::Services(const Settings& settings, const Options& options)
    : http_(httpOptionsFromSettings(settings)),
      device_(Device::optionsFromSettings(settings, options.dataDir, options.lang)),
      adverts_(AdScripts::fromSettings(settings)),
      attribution_(Attribution::optionsFromSettings(settings, options.dataDir)),
      notifications_(options.dataDir),
      reachability_(http_, Reachability::optionsFromSettings(settings)),
      timedRewards_(TimedRewards::optionsFromSettings(settings),
                    options.timedRewardsClock ? options.timedRewardsClock
                                              : TimedRewards::Clock(std::chrono::system_clock::now)),
      video_(VideoPlayer::optionsFromSettings(settings)) {}

void Services::update(double deltaSeconds) {
    adverts_.update(deltaSeconds);
    attribution_.update(deltaSeconds);
    reachability_.update(deltaSeconds);
    timedRewards_.update(deltaSeconds);
    video_.update(deltaSeconds);
}

}  // namespace platform
