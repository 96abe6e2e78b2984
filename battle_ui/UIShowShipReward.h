#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/services/TimedRewards.h"
#include "platform/ui/Button.h"

class UIPopup;

// The ship reward popup: the timed reward of the timed-rewards clock, paid in wood and jewels, twice
// the amount after a rewarded advert. A claim is paid only when the clock accepts it, so the
// reward comes once per the clock's interval; the claim buttons work only while it is ready. Made
// once under the UI root, registered in GameSceneClass::_gUIShipReward and kept across scene loads.
// Template fields: "_myPopupObj" (its popup), "_btnClaim", "_btnAds" (the two claim buttons).
class UIShowShipReward : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIShowShipReward>& t);

    // Shows the registered popup, or makes it under the UI root the first time.
    static void Open();

    // The normal claim: the amount in wood and in jewels.
    void OnClickClaim();
    // The advert claim: after a rewarded advert, adsVal times the amount.
    void OnClickAds();
    void CompleteRewardAD(bool success);

    static constexpr int kShipAdLogCode = 10;

    std::string _mySb;
    platform::Ref<UIPopup> _myPopupObj;
    // The top bar, read from its registry slot at each claim: it is made anew at every lobby entry.
    platform::Ref<platform::GameObject> _myTopUiObj;
    platform::TimedRewards::Reward myReward;
    int adsVal = 2;
    platform::Ref<platform::Button> _btnClaim;
    platform::Ref<platform::Button> _btnAds;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Claims the clock's reward 0; false when there is no clock or it refuses.
    static bool claimFromClock();
    void payAndClose(int amount);
    void drawButtons();
};
