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
        // The timed-rewards clock's time; the system clock when empty.
        TimedRewards::Clock timedRewardsClock = {};
    };

    Services(const Settings& settings, const Options& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static HttpClient::Options httpOptionsFromSettings(const Settings& settings);

    HttpClient& http() { return http_; }
    AdService& adverts() { return adverts_; }
    Attribution& attribution() { return attribution_; }
    LocalNotifications& notifications() { return notifications_; }
    Reachability& reachability() { return reachability_; }
    Device& device() { return device_; }
    UrlOpener& urls() { return urls_; }
    TimedRewards& timedRewards() { return timedRewards_; }
    VideoPlayer& video() { return video_; }

    void pollHttp() { http_.poll(); }
    void update(double deltaSeconds);

private:
    HttpClient http_;
    Device device_;
    AdService adverts_;
    Attribution attribution_;
    LocalNotifications notifications_;
    Reachability reachability_;
    UrlOpener urls_;
    TimedRewards timedRewards_;
    VideoPlayer video_;
};

}  // namespace platform
