#include "online/AdNetworkManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/services/EngineServices.h"
#include "platform/settings/Settings.h"

void AdNetworkManager::describe(platform::TypeBuilder<AdNetworkManager>&) {}

AdNetworkManager& AdNetworkManager::instance() {
    return platform::PersistentInstance<AdNetworkManager>::get("AdNetworkManager");
}

void AdNetworkManager::Awake() {
    platform::PersistentInstance<AdNetworkManager>::claim(*this);
}

void AdNetworkManager::OnDestroy() {
    platform::PersistentInstance<AdNetworkManager>::release(*this);
}

bool AdNetworkManager::IsInterstitialAdLoaded() const {
    return _interstitial && _interstitial->isLoaded();
}

bool AdNetworkManager::IsRwdAdLoaded() const {
    return platform::EngineServices::current().adverts().rewardedVideo().isLoaded();
}

platform::AdRequest AdNetworkManager::CreateAdRequest(bool) const {
    platform::AdRequest request;
    // The content rating of a player the age gate does not restrict.
    request.maxAdContentRating = "MA";
    return request;
}

void AdNetworkManager::RequestInterstitial() {
    _interstitial.reset();
    _interstitial = platform::EngineServices::current().adverts().createInterstitial();
    _interstitial->load(engine().settings().text("adverts.interstitialUnit"), CreateAdRequest(true));
}

void AdNetworkManager::RequestRewardBasedVideo() {
    platform::EngineServices::current().adverts().rewardedVideo().load(
        engine().settings().text("adverts.rewardedUnit"), CreateAdRequest(false));
}
