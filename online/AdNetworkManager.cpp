#include "online/AdNetworkManager.h"

#include <spdlog/spdlog.h>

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
    events.loaded = [prefix] { spdlog::info("{}Loaded event received", prefix); };
    events.failedToLoad = [prefix](const std::string& message) {
        spdlog::info("{}FailedToLoad event received with message: {}", prefix, message);
    };
    events.opening = [prefix] { spdlog::info("{}Opened event received", prefix); };
    events.closed = [prefix] { spdlog::info("{}Closed event received", prefix); };
    events.leftApplication = [prefix] { spdlog::info("{}LeftApplication event received", prefix); };
    return events;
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

platform::AdRequest AdNetworkManager::CreateAdRequest(bool) const {
    platform::AdRequest request;
    // The content rating of a player the age gate does not restrict.
    request.maxAdContentRating = "MA";
    return request;
}

void AdNetworkManager::RequestInterstitial() {
    _interstitial.reset();
    _interstitial = network().createInterstitial();
    hookInterstitialEvents();
    _interstitial->load(engine().settings().text("adverts.interstitialUnit"), CreateAdRequest(true));
}

void AdNetworkManager::RequestRewardBasedVideo() {
    network().rewardedVideo().load(engine().settings().text("adverts.rewardedUnit"), CreateAdRequest(false));
}

void AdNetworkManager::ShowRewardAd(std::string inRwdType, int inRwdValue,
                                    std::function<void(bool)> inCallBack) {
    if (!IsRwdAdLoaded()) return;
    rewardCallBack = std::move(inCallBack);
    rwdType = std::move(inRwdType);
    rwdValue = inRwdValue;
    rewardSuccess = false;
    ++_showing;
    _answered = false;
    network().rewardedVideo().show();
}

void AdNetworkManager::hookRewardedEvents() {
    const platform::Ref<AdNetworkManager> self(*this);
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
    rewardSuccess = true;
    StartCoroutine(deliverNextFrame(_showing));
}

void AdNetworkManager::onRewardedClosed() {
    spdlog::info("HandleRewardBasedVideoClosed event received");
    StartCoroutine(deliverFailureAfterClose(_showing));
}

platform::Routine AdNetworkManager::deliverNextFrame(int showing) {
    co_await platform::NextFrame{};
    deliver(showing, true);
}

// Real seconds: the game may be paused (time scale 0) while the video plays.
platform::Routine AdNetworkManager::deliverFailureAfterClose(int showing) {
    co_await platform::RealSeconds{kCloseGrace};
    if (!rewardSuccess) deliver(showing, false);
}

void AdNetworkManager::deliver(int showing, bool success) {
    if (showing != _showing || _answered) return;
    _answered = true;
    // The caller may start the next showing from its callback.
    std::function<void(bool)> callback = rewardCallBack;
    if (callback) callback(success);
}
