#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/services/AdService.h"
#include "platform/services/Attribution.h"
#include "platform/services/Device.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Reachability.h"
#include "platform/services/TimedRewards.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/VideoPlayer.h"
#include "platform/settings/Settings.h"

namespace platform {

// The HTTP client and every service stand-in, made from the settings. The
// frame loop calls pollHttp() in its HTTP-completion phase and update(dt) once
// per frame with the unscaled frame time.
class Services {
public:
    struct Options {
        std::filesystem::path dataDir;    // the user's data folder (as the preference store uses)
        std::optional<std::string> lang;  // the --lang option
    };

    Services(const Settings& settings, const Options& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static HttpClient::Options httpOptionsFromSettings(const Settings& settings);

    HttpClient& http() { return _http; }
    AdService& adverts() { return _adverts; }
    Attribution& attribution() { return _attribution; }
    LocalNotifications& notifications() { return _notifications; }
    Reachability& reachability() { return _reachability; }
    Device& device() { return _device; }
    UrlOpener& urls() { return _urls; }
    TimedRewards& timedRewards() { return _timedRewards; }
    VideoPlayer& video() { return _video; }

    void pollHttp() { _http.poll(); }
    void update(double deltaSeconds);

private:
    HttpClient _http;
    Device _device;
    AdService _adverts;
    Attribution _attribution;
    LocalNotifications _notifications;
    Reachability _reachability;
    UrlOpener _urls;
    TimedRewards _timedRewards;
    VideoPlayer _video;
};

}  // namespace platform
