/*
 * Shows one lasting popup and pays its reward by one of two routes. Enabling it copies the clock's
 * first reward into myReward, and each frame the buttons follow the clock's readiness. Both routes
 * must get the clock's acceptance before payAndClose runs, because that method checks nothing
 * itself. The advert route asks the clock twice: for readiness before the advert, and for the
 * claim once it has ended.
 */
#include "battle_ui/UIShowShipReward.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIShowCurrency.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserMoney.h"
#include "lobby/UIPopup.h"
#include "lobby/UIRoot.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"

namespace {

// Null when no clock is registered; callers then treat the reward as not ready.
platform::TimedRewards* timedRewardsClock() {
    return GameSceneClass::_gTimeRewards;
}

void setInteractable(const platform::Ref<platform::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

}  // namespace

void UIShowShipReward::describe(platform::TypeBuilder<UIShowShipReward>& t) {
    t.field("_myPopupObj", &UIShowShipReward::_myPopupObj)
        .field("adsVal", &UIShowShipReward::adsVal)
        .field("_btnClaim", &UIShowShipReward::_btnClaim)
        .field("_btnAds", &UIShowShipReward::_btnAds)
        .method("OnClickClaim", &UIShowShipReward::OnClickClaim)
        .method("OnClickAds", &UIShowShipReward::OnClickAds);
}

void UIShowShipReward::Open() {
    // Awake fills this slot, so a later call finds the first popup and shows it again instead of
    // making a second one.
    if (UIShowShipReward* shown = GameSceneClass::_gUIShipReward.get()) {
        shown->gameObject().SetActive(true);
        return;
    }
    platform::GameObject* made = UIRoot::MakeOnRoot(ePrefabs::UIShowShipReward);
    if (made == nullptr) {
        spdlog::warn("no ship reward template or UI root; the ship reward is not shown");
        return;
    }
    made->SetActive(true);
}

void UIShowShipReward::Awake() {
    _mySb.clear();
    GameSceneClass::_gUIShipReward = this;
    platform::DontDestroyOnLoad(gameObject());
}

void UIShowShipReward::OnEnable() {
    const platform::TimedRewards* rewards = timedRewardsClock();
    // The amount is fixed here for as long as the popup stays enabled; the claims pay this copy.
    // With no clock or an empty list it falls back to a default reward.
    myReward = rewards != nullptr && !rewards->rewards().empty() ? rewards->rewards().front()
                                                                 : platform::TimedRewards::Reward{};
    drawButtons();
}

// Polled each frame, so a popup left open enables its buttons when the clock becomes ready and
// disables them after a claim.
void UIShowShipReward::Update() {
    drawButtons();
}

void UIShowShipReward::drawButtons() {
    const platform::TimedRewards* rewards = timedRewardsClock();
    const bool ready = rewards != nullptr && rewards->isReady();
    setInteractable(_btnClaim, ready);
    setInteractable(_btnAds, ready);
}

bool UIShowShipReward::claimFromClock() {
    platform::TimedRewards* rewards = timedRewardsClock();
    if (rewards == nullptr) {
        spdlog::warn("no timed-rewards clock; the ship reward is not paid");
        return false;
    }
    // Index 0 is the same reward that OnEnable copies; the two must stay in step, or the amount
    // paid would belong to another reward than the one claimed.
    return rewards->claim(0);
}

void UIShowShipReward::payAndClose(int amount) {
    // Through the counter strip's write path when it lives; the same rule either way.
    if (UIShowCurrency* strip = GameSceneClass::_gUiCurrency.get()) {
        // The full amount goes to wood and again to jewels; it is not split between them.
        strip->UpdateWood(amount, true, false);
        strip->UpdateJewel(amount, true, false);
    } else {
        UserMoney::ChangeWood(amount, true, false);
        UserMoney::ChangeJewel(amount, true, false);
    }
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    _myTopUiObj = bar != nullptr ? platform::Ref<platform::GameObject>(&bar->gameObject())
                                 : platform::Ref<platform::GameObject>{};
    if (_myTopUiObj) _myTopUiObj->transform().SetAsFirstSibling();
    // Closing comes last, once the amounts have been handed over and the top bar moved.
    if (UIPopup* popup = _myPopupObj.get()) popup->OnClose();
}

void UIShowShipReward::OnClickClaim() {
    // The claim comes before the payment, so a second click that the clock refuses pays nothing;
    // the popup then stays open.
    if (!claimFromClock()) return;
    payAndClose(myReward.amount);
}

void UIShowShipReward::OnClickAds() {
    const platform::TimedRewards* rewards = timedRewardsClock();
    // Only looks at readiness and claims nothing yet, so a failed advert leaves the reward to be
    // claimed later.
    if (rewards == nullptr || !rewards->isReady()) return;
    // The callback holds a reference and resolves it when the advert ends; if the popup is gone by
    // then, nothing is claimed or paid.
    AdNetworkManager::instance().ShowRewardAd("Coin", myReward.amount,
                                              [self = platform::Ref<UIShowShipReward>(*this)](bool success) {
                                                  if (UIShowShipReward* ship = self.get())
                                                      ship->CompleteRewardAD(success);
                                              });
}

void UIShowShipReward::CompleteRewardAD(bool success) {
    if (!success || !claimFromClock()) return;
    // Multiplied in 64 bits so the product cannot overflow before the clamp: 2 times 50 pays 100,
    // while 2 times 1,500,000,000 is held at 2,147,483,647.
    const std::int64_t doubled = static_cast<std::int64_t>(adsVal) * myReward.amount;
    payAndClose(static_cast<int>(std::clamp<std::int64_t>(doubled, INT_MIN, INT_MAX)));
    // Reached only after a paid advert claim; failed adverts and refused claims are not logged.
    MGNetwork::Protocol_log_interstitial_Req(kShipAdLogCode, 1);
}
