#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/services/AdPlacement.h"
#include "platform/services/AdRequest.h"

// The advert manager, one for the whole run: the advertising network's shared rewarded video and
// the one interstitial object it keeps. Unit names come from the settings "adverts.rewardedUnit"
// and "adverts.interstitialUnit".
class AdNetworkManager : public platform::Component {
public:
    static void describe(platform::TypeBuilder<AdNetworkManager>& t);

    // The live one; else one in the loaded scenes; else a new hidden persistent one.
    static AdNetworkManager& instance();

    // An interstitial object exists and the network reports it loaded.
    bool IsInterstitialAdLoaded() const;
    // The network reports the shared rewarded video loaded.
    bool IsRwdAdLoaded() const;
    // Destroys the interstitial object, if any, and loads a new one.
    void RequestInterstitial();
    // Loads the shared rewarded video with a new request.
    void RequestRewardBasedVideo();

    platform::AdRequest CreateAdRequest(bool isInterstitial) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<platform::AdPlacement> _interstitial;
};
