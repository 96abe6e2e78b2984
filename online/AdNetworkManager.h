#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/services/AdPlacement.h"
#include "platform/services/AdRequest.h"

// The advert manager, one for the whole run: it starts the advertising network, keeps its shared
// rewarded video and the one interstitial object, and turns each rewarded showing into one yes-or-no
// answer for its caller. Unit names come from the settings "adverts.rewardedUnit" and
// "adverts.interstitialUnit".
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
    // Shows the loaded rewarded video; the callback then hears exactly one outcome of this showing:
    // true one frame after the reward, false 0.4 s after a close without one. With none loaded
    // nothing happens and the callback is never called.
    void ShowRewardAd(std::string inRwdType, int inRwdValue, std::function<void(bool)> inCallBack);
    // Shows the loaded interstitial and answers true; else logs "Interstitial is not ready yet" and
    // answers false. Requests no new one.
    bool ShowInterstitialAd();
    // As ShowInterstitialAd once timingValue seconds have passed since the login that carried the
    // interstitial rules (UserData::_intstiData._authTime); before that, or when that time cannot be
    // read, nothing is shown and the answer is false.
    bool ShowInterstitialAdByFixedTime(int timingValue);

    platform::AdRequest CreateAdRequest(bool isInterstitial) const;

    std::function<void(bool)> rewardCallBack;
    std::string rwdType;
    int rwdValue = 0;
    bool rewardSuccess = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Whether timingValue seconds have passed since that login, by the game clock.
    static bool GracePassed(int timingValue);
    void hookRewardedEvents();
    void hookInterstitialEvents();
    void onRewarded(const platform::AdReward& reward);
    void onRewardedClosed();
    // The outcome for the showing `showing`, when it is still the current one and has none yet.
    void deliver(int showing, bool success);
    platform::Routine deliverNextFrame(int showing);
    platform::Routine deliverFailureAfterClose(int showing);

    std::optional<platform::AdPlacement> _interstitial;
    // Counts the showings; an outcome belongs to the showing it was started for.
    int _showing = 0;
    bool _answered = true;
};
