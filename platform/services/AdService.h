#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdPlacement.h"
#include "platform/services/AdScript.h"

namespace platform {

// An advert on screen, for the window to draw a placeholder panel over the game.
struct AdShowing {
    AdKind kind = AdKind::Rewarded;
    double remainingSeconds = 0;
};

// What a phone does to the application around a full-screen advert: it loses focus and is paused
// when the advert opens, and is resumed and focused again when it closes.
struct AdAppEvents {
    std::function<void(bool hasFocus)> focus;
    std::function<void(bool paused)> pause;
};

// Stand-in of the mobile advertising network: initialisation, one shared
// rewarded-video object and any number of interstitial objects, all following
// a script (fill, delays, outcomes). Its clock moves only in update(dt), where
// every event is delivered. Every call is recorded for tests.
//
// A showing takes the application away: focus lost and paused in the first update after the show
// call, never inside it, and back (resumed, then focused) in an update after the one that sent it
// away, once the advert has closed; so callers act on the show call's result before the pause.
class AdService {
public:
    explicit AdService(AdScripts scripts = {});
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void initialize(std::function<void()> onComplete);
    AdPlacement& rewardedVideo() { return rewarded_; }
    AdPlacement createInterstitial();

    void update(double deltaSeconds);
    // The listeners of the application's leaving and return (the engine's focus and pause events).
    void setAppEvents(AdAppEvents events);

    std::optional<AdShowing> showing() const;
    // "initialize", "load rewarded unit=... child=0 underAge=0 rating=MA extras=[k=v,...]",
    // "show interstitial", "show rewarded ignored: not loaded", "destroy interstitial".
    const std::vector<std::string>& calls() const;
    AdScripts& scripts();

    struct Core;

private:
    std::shared_ptr<Core> core_;
    AdPlacement rewarded_;
};

}  // namespace platform
