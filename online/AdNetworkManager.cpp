/*
 * Drives rewarded videos and interstitials through the platform's advert service. Start
 * initialises the network, whose callback hooks the video's events and loads the first adverts.
 * Each rewarded showing gets a number; its reward and close events start coroutines that carry
 * this number, and both end in deliver, which passes the first outcome to the caller and drops the
 * rest. Interstitial events only log, and an interstitial can be held back until enough time has
 * passed since the login.
 */
#include "online/AdNetworkManager.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/saved/UserData.h"
#include "core/util/Util.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/Waits.h"
#include "platform/services/EngineServices.h"
#include "platform/settings/Settings.h"

namespace {

// A reward that arrives just after the close still counts while this lasts.
constexpr double kCloseGrace = 0.4;

platform::AdService& network() {
    return platform::EngineServices::current().adverts();
}

// Events that only log, as "<prefix>Loaded event received" and the like.
platform::AdEvents loggedEvents(const std::string& prefix) {
    platform::AdEvents events;
    // Each handler keeps its own copy of the prefix, because it runs after this function has
    // returned.
    events.loaded = [prefix] { spdlog::info("{}Loaded event received", prefix); };
    events.failedToLoad = [prefix](const std::string& message) {
        spdlog::info("{}FailedToLoad event received with message: {}", prefix, message);
    };
    events.opening = [prefix] { spdlog::info("{}Opened event received", prefix); };
    events.closed = [prefix] { spdlog::info("{}Closed event received", prefix); };
    events.leftApplication = [prefix] { spdlog::info("{}LeftApplication event received", prefix); };
    return events;
}

// The digits of text[at, at + count) as a number; nothing unless all of them are digits.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Seconds from 1970-01-01 00:00:00 to a "yyyy-MM-dd HH:mm:ss[.fff]" date-time, read as it stands
// (no time-zone conversion), halves to even; nothing for any other text or an impossible date.
std::optional<std::int64_t> unixSecondsOf(std::string_view text) {
    // The length test comes first, so the fixed positions read here and below exist.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    double fraction = 0;
    if (text.size() > 19) {
        // A dot needs at least one digit behind it, so a text of exactly 20 characters is refused.
        if (text[19] != '.' || text.size() == 20) return std::nullopt;
        double scale = 0.1;
        for (std::size_t i = 20; i < text.size(); ++i, scale /= 10) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // Each digit weighs a tenth of the one before: ".25" gives 2 * 0.1 + 5 * 0.01 = 0.25.
            fraction += (text[i] - '0') * scale;
        }
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // The digits alone allow dates such as 2023-02-29; ok() turns those down.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    // 1970-01-02 00:00:10 is 1 * 86400 + 10 = 86410. With ".5" added it still rounds to the even
    // 86410, while 00:00:11.5 becomes 86412.
    const std::int64_t whole =
        sys_days(date).time_since_epoch().count() * 86400LL + *hour * 3600LL + *minute * 60LL + *second;
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(whole) + fraction));
}

}  // namespace

void AdNetworkManager::describe(platform::TypeBuilder<AdNetworkManager>&) {}

AdNetworkManager& AdNetworkManager::instance() {
    return platform::PersistentInstance<AdNetworkManager>::get("AdNetworkManager");
}

void AdNetworkManager::Awake() {
    platform::PersistentInstance<AdNetworkManager>::claim(*this);
}

void AdNetworkManager::Start() {
    // The callback may come after this object is gone, hence the Ref. The events are hooked before
    // the first request so that its load result is already heard.
    network().initialize([self = platform::Ref<AdNetworkManager>(*this)] {
        AdNetworkManager* manager = self.get();
        if (manager == nullptr) return;
        manager->hookRewardedEvents();
        manager->RequestRewardBasedVideo();
        manager->RequestInterstitial();
    });
}

void AdNetworkManager::OnDestroy() {
    platform::PersistentInstance<AdNetworkManager>::release(*this);
}

bool AdNetworkManager::IsInterstitialAdLoaded() const {
    return _interstitial && _interstitial->isLoaded();
}

bool AdNetworkManager::IsRwdAdLoaded() const {
    return network().rewardedVideo().isLoaded();
}

// The flag is ignored: both kinds of advert get the same request.
platform::AdRequest AdNetworkManager::CreateAdRequest(bool) const {
    platform::AdRequest request;
    // The content rating of a player the age gate does not restrict.
    request.maxAdContentRating = "MA";
    return request;
}

void AdNetworkManager::RequestInterstitial() {
    // Dropping the old object first keeps two from existing at once; plain assignment would create
    // the new one before destroying the old.
    _interstitial.reset();
    _interstitial = network().createInterstitial();
    // The handlers belong to the object, so each new one is hooked again, before its load can
    // report anything.
    hookInterstitialEvents();
    _interstitial->load(engine().settings().text("adverts.interstitialUnit"), CreateAdRequest(true));
}

void AdNetworkManager::RequestRewardBasedVideo() {
    network().rewardedVideo().load(engine().settings().text("adverts.rewardedUnit"), CreateAdRequest(false));
}

void AdNetworkManager::ShowRewardAd(std::string inRwdType, int inRwdValue,
                                    std::function<void(bool)> inCallBack) {
    // Returns before any field changes, so a refused call leaves the callback and state of an
    // earlier showing intact.
    if (!IsRwdAdLoaded()) return;
    rewardCallBack = std::move(inCallBack);
    rwdType = std::move(inRwdType);
    rwdValue = inRwdValue;
    rewardSuccess = false;
    // The new number makes outcomes still pending from an earlier showing stale, and clearing
    // _answered lets this one report. All of it is set before show(), whose events rely on it.
    ++_showing;
    _answered = false;
    network().rewardedVideo().show();
}

void AdNetworkManager::hookRewardedEvents() {
    const platform::Ref<AdNetworkManager> self(*this);
    // Starts from the logging set and replaces the closed handler, adding started and rewarded;
    // the other events still only log.
    platform::AdEvents events = loggedEvents("HandleRewardBasedVideo");
    events.started = [] { spdlog::info("HandleRewardBasedVideoStarted event received"); };
    events.rewarded = [self](const platform::AdReward& reward) {
        if (AdNetworkManager* manager = self.get()) manager->onRewarded(reward);
    };
    events.closed = [self] {
        if (AdNetworkManager* manager = self.get()) manager->onRewardedClosed();
    };
    network().rewardedVideo().setEvents(std::move(events));
}

void AdNetworkManager::hookInterstitialEvents() {
    _interstitial->setEvents(loggedEvents("HandleInterstitial"));
}

void AdNetworkManager::onRewarded(const platform::AdReward& reward) {
    spdlog::info("HandleRewardBasedVideoRewarded event received for {} {}", reward.amount, reward.type);
    // Set at once rather than in the coroutine, so that a close already waiting out its grace sees
    // the reward.
    rewardSuccess = true;
    StartCoroutine(deliverNextFrame(_showing));
}

void AdNetworkManager::onRewardedClosed() {
    spdlog::info("HandleRewardBasedVideoClosed event received");
    // With a reward 0.3 s after the close, true goes out on the next frame and the wait ends
    // silently at 0.4 s. A reward at 0.6 s is too late: false has already been delivered.
    StartCoroutine(deliverFailureAfterClose(_showing));
}

platform::Routine AdNetworkManager::deliverNextFrame(int showing) {
    co_await platform::NextFrame{};
    deliver(showing, true);
}

// Real seconds: the game may be paused (time scale 0) while the video plays.
platform::Routine AdNetworkManager::deliverFailureAfterClose(int showing) {
    co_await platform::RealSeconds{kCloseGrace};
    // The flag belongs to the latest showing; if another has begun during the wait, the number
    // check in deliver discards this outcome.
    if (!rewardSuccess) deliver(showing, false);
}

void AdNetworkManager::deliver(int showing, bool success) {
    // _answered starts out true, so an event that comes before the first showing is dropped here
    // too.
    if (showing != _showing || _answered) return;
    // Set before the callback runs: a callback that calls ShowRewardAd clears it for the new
    // showing, and setting it afterwards would swallow that showing's outcome. The callback is
    // copied because the same call replaces rewardCallBack while it is running.
    _answered = true;
    // The caller may start the next showing from its callback.
    std::function<void(bool)> callback = rewardCallBack;
    if (callback) callback(success);
}

bool AdNetworkManager::ShowInterstitialAd() {
    if (!IsInterstitialAdLoaded()) {
        spdlog::info("Interstitial is not ready yet");
        return false;
    }
    _interstitial->show();
    return true;
}

bool AdNetworkManager::ShowInterstitialAdByFixedTime(int timingValue) {
    if (!GracePassed(timingValue)) return false;
    return ShowInterstitialAd();
}

bool AdNetworkManager::GracePassed(int timingValue) {
    const std::optional<std::string>& authTime = UserData::_intstiData._authTime;
    // An absent login time is handled like an unreadable one, so doubt about the time means no
    // interstitial.
    const std::optional<std::int64_t> login = unixSecondsOf(authTime.value_or(""));
    if (!login) {
        spdlog::warn("adverts: the login time \"{}\" cannot be read; no interstitial is shown",
                     authTime.value_or(""));
        return false;
    }
    // The limit itself counts as passed: with a login at 1000 and a timingValue of 60, 1059 is too
    // early and 1060 is enough.
    return static_cast<std::int64_t>(Util::GetUnixTime()) - *login >= timingValue;
}
