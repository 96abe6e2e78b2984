/*
 * These tests drive the ship reward popup from the top bar's button through a claim or an advert
 * to the player's wood and jewels. The reward clock decides whether a payment may happen: the
 * popup reads its amount from the clock, and an accepted claim is reported to the subscriber,
 * which records its index. The popup outlives the top bar that opened it, so the tests reach it
 * through a global reference. Time for the clock is advanced by hand, apart from the engine's
 * frames that run adverts and closing.
 */
#include "battle_ui/UIShowShipReward.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "core/saved/UserData.h"
#include "lobby/UIPopup.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

using platform::AdOutcome;

// The ship popup opened from the top bar's ship button, over a timed-rewards clock that pays 50 and
// is ready again 100 s after a claim, with the advert stand-in (showings of one second).
class UIShowShipRewardTest : public TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        Global::_prefabDic[ePrefabs::UIShowShipReward] =
            platform::Resources::Load<platform::Template>("Prefabs/UI/UIShowShipReward");
        engine.object("MGNetwork").AddComponent<MGNetwork>();
        loadTablesFromText(kTopBarTables);
        platform::EngineServices::current().adverts().scripts().rewarded.showSeconds = 1.0;
        AdNetworkManager::instance();
        engine.core().service<platform::EventLog>().setOn(true);
        // The global points at a member of this fixture, so it must be cleared again before the
        // fixture is destroyed; the teardown does that first.
        GameSceneClass::_gTimeRewards = &clock;
        clock.claimed().subscribe([this](std::size_t index) { claims.push_back(index); });
        bar = &makeTopBar();
        engine.stepSeconds(2.0);  // adverts loaded
        UserData::_myWood = 0;
        UserData::_myJewel = 0;
    }
    void TearDown() override {
        GameSceneClass::_gTimeRewards = nullptr;
        TopBarFixture::TearDown();
    }

    // The function returns a reference, so it can only use the non-fatal EXPECT for the press. If
    // no popup was ever made, the dereference at the end has nothing to return.
    UIShowShipReward& open() {
        EXPECT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/TopCenter/ShipButton")));
        engine.step();
        return *GameSceneClass::_gUIShipReward;
    }
    // False covers both a popup that was never made and one that exists but is hidden.
    bool shown() const {
        UIShowShipReward* ship = GameSceneClass::_gUIShipReward.get();
        return ship != nullptr && ship->gameObject().activeSelf();
    }
    // The log keeps growing during a test, so callers compare the count before and after an
    // action.
    int logRequests() const {
        const auto& lines = engine.core().service<platform::EventLog>().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("request log_interstitial index=10 count=1") != std::string::npos;
        }));
    }

    // The time source returns the same instant on every call, so readiness changes only through
    // claims and explicit calls to update.
    platform::TimedRewards clock{platform::TimedRewards::Options{0, 100, {{50}}},
                                 [] { return std::chrono::system_clock::time_point{}; }};
    std::vector<std::size_t> claims;
    UIRootTopBar* bar = nullptr;
    platform::UiDriver driver{engine.core()};
    const std::string frame = "UIRoot/UIShowShipReward/Frame/";
};

TEST_F(UIShowShipRewardTest, TheShipButtonMakesThePopupOnceUnderTheUIRootAndReusesIt) {
    UIShowShipReward& ship = open();
    EXPECT_TRUE(ship.transform().parent() == &root->transform());
    EXPECT_TRUE(ship.gameObject().persistent());
    EXPECT_EQ(ship.myReward.amount, 50);
    ship.gameObject().SetActive(false);
    // A new top bar, as every lobby entry makes, opens the same popup.
    platform::Destroy(bar->gameObject());
    engine.step();
    bar = &makeTopBar();
    EXPECT_TRUE(&open() == &ship);
    EXPECT_TRUE(shown());
}

TEST_F(UIShowShipRewardTest, AClaimPaysWoodAndJewelsOnceTheClockAcceptsItAndClosesThePopup) {
    open();
    // The bar is placed last so that index 0 after the claim proves it was moved and did not
    // merely start there.
    bar->transform().SetAsLastSibling();
    ASSERT_TRUE(pressed(driver.press(frame + "ClaimButton")));
    EXPECT_EQ(UserData::_myWood, 50);
    EXPECT_EQ(UserData::_myJewel, 50);
    EXPECT_EQ(claims, std::vector<std::size_t>{0});
    EXPECT_EQ(bar->transform().GetSiblingIndex(), 0);
    engine.stepSeconds(0.3);
    EXPECT_FALSE(shown());

    // Not ready again: the buttons do not work and a second claim pays nothing.
    UIShowShipReward& ship = open();
    EXPECT_FALSE(ship._btnClaim->interactable());
    EXPECT_FALSE(ship._btnAds->interactable());
    EXPECT_FALSE(pressed(driver.press(frame + "ClaimButton")));
    // These calls go past the disabled buttons and reach the handlers directly. The methods
    // themselves must refuse while the clock is not ready, for the plain claim and for a finished
    // advert alike.
    ship.OnClickClaim();
    ship.CompleteRewardAD(true);
    EXPECT_EQ(UserData::_myWood, 50);
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_TRUE(shown());
    // Ready after the clock's interval: the buttons work again.
    clock.update(100);
    engine.step();
    EXPECT_TRUE(ship._btnClaim->interactable());
    EXPECT_TRUE(ship._btnAds->interactable());
}

TEST_F(UIShowShipRewardTest, AnAdvertPaysTwiceTheAmountOnlyOnItsReward) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool paid;
    };
    const Case cases[] = {{"rewarded", AdOutcome::RewardThenClose, true},
                          {"closed without a reward", AdOutcome::CloseOnly, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::_myWood = UserData::_myJewel = 0;
        claims.clear();
        // A claim in the previous case leaves the clock waiting, and 100 s is the whole interval,
        // so each case starts with a ready reward.
        clock.update(100);
        // The outcome is scripted before the advert is requested, and the frames after the request
        // give it time to load before the button is pressed.
        platform::EngineServices::current().adverts().scripts().rewarded.outcomes = {c.outcome};
        AdNetworkManager::instance().RequestRewardBasedVideo();
        engine.stepSeconds(1.1);
        open();
        const int logs = logRequests();
        ASSERT_TRUE(pressed(driver.press(frame + "DoubleButton")));
        // Two seconds outlast the one-second showing, so the advert has closed before the results
        // are read.
        engine.stepSeconds(2.0);
        // The doubled reward is 2 * 50 = 100 of each kind.
        EXPECT_EQ(UserData::_myWood, c.paid ? 100 : 0);
        EXPECT_EQ(UserData::_myJewel, c.paid ? 100 : 0);
        EXPECT_EQ(claims.size(), c.paid ? 1u : 0u);
        EXPECT_EQ(logRequests() - logs, c.paid ? 1 : 0);
        // Without the reward the popup stays open and the clock stays ready, so closing an advert
        // early does not use up the claim.
        EXPECT_EQ(shown(), !c.paid);
        EXPECT_EQ(clock.isReady(), !c.paid);
        GameSceneClass::_gUIShipReward->gameObject().SetActive(false);
    }
}

TEST_F(UIShowShipRewardTest, WithoutAClockNothingIsPaid) {
    // The clock is removed before the popup opens, so the popup has to cope with a null pointer
    // when it reads its amount and when it is asked to pay.
    GameSceneClass::_gTimeRewards = nullptr;
    UIShowShipReward& ship = open();
    EXPECT_EQ(ship.myReward.amount, 0);
    EXPECT_FALSE(ship._btnClaim->interactable());
    ship.OnClickClaim();
    EXPECT_EQ(UserData::_myWood, 0);
    EXPECT_TRUE(shown());
}

}  // namespace
