#include "platform/services/Services.h"

#include <cmath>

namespace platform {

namespace {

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
    return options;
}

Services::Services(const Settings& settings, const Options& options)
    : _http(httpOptionsFromSettings(settings)),
      _device(Device::optionsFromSettings(settings, options.dataDir, options.lang)),
      _adverts(AdScripts::fromSettings(settings)),
      _attribution(Attribution::optionsFromSettings(settings, options.dataDir)),
      _notifications(options.dataDir),
      _reachability(_http, Reachability::optionsFromSettings(settings)),
      _timedRewards(TimedRewards::optionsFromSettings(settings)),
      _video(VideoPlayer::optionsFromSettings(settings)) {}

void Services::update(double deltaSeconds) {
    _adverts.update(deltaSeconds);
    _attribution.update(deltaSeconds);
    _reachability.update(deltaSeconds);
    _timedRewards.update(deltaSeconds);
    _video.update(deltaSeconds);
}

}  // namespace platform
