/*
 * Drives the stamina refill popup from the top bar and checks its texts, its reward adverts, its
 * ways of closing and its reuse. The tests open it through the bar's click handler, let the engine
 * run, and read back UI texts, static user data, saved preferences and the event log. The advert
 * network is scripted, so a test decides beforehand whether an advert loads and whether it
 * rewards. Closing deactivates the popup's object without destroying it, so one instance serves
 * repeated openings and picks up data changed in between.
 */
#include "battle_ui/UIEnergyPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/MGRes.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "lobby/MGLayer.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/services/EngineServices.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

using platform::AdOutcome;
using platform::store::PlayerPrefs;

constexpr platform::Color kRed{1, 0, 0, 1};

// The refill popup opened from the top bar's stamina button, with the game-server client and the
// advert manager running on the stand-in network (showings of one second).
class UIEnergyPopupTest : public TopBarFixture {
protected:
    void SetUp() override {
        TopBarFixture::SetUp();
        engine.object("MGNetwork").AddComponent<MGNetwork>();
        loadTablesFromText(kTopBarTables);  // the client loaded the shipped rows
        MGRes& res = MGRes::instance();
        res._grayBtn = platform::Sprite("UI/btn_gray");
        res._greenBtn = platform::Sprite("UI/btn_green");
        // Fixed at one second so the waits can be worked out: 2 s after a press cover the showing
        // and a reward that comes 0.2 s after the close.
        platform::EngineServices::current().adverts().scripts().rewarded.showSeconds = 1.0;
        AdNetworkManager::instance();
        engine.core().service<platform::EventLog>().setOn(true);
        bar = &makeTopBar();
        engine.stepSeconds(2.0);  // adverts loaded
        UserStageData::_staminaCnt = 10;
        UserStageData::_staminaMax = 30;
        UserStageData::_staminaEndTime = -1;
    }

    // Goes through the bar's click handler and one frame, so the popup has had an update before
    // its texts are read. The bar must be alive; the popup itself comes from the scene-wide
    // handle, not from the bar.
    UIEnergyPopup& open() {
        bar->OnClickStamina();
        engine.step();
        return *GameSceneClass::_gUIEnergyPopup;
    }

    // Counts over the whole log, which keeps growing during a test, so a caller takes the number
    // before an action and compares the difference.
    int logRequests() const {
        const auto& lines = engine.core().service<platform::EventLog>().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("request log_interstitial index=9 count=1") != std::string::npos;
        }));
    }

    UIRootTopBar* bar = nullptr;
    platform::UiDriver driver{engine.core()};
};

TEST_F(UIEnergyPopupTest, ShowsThePacksTheAdvertAmountAndTodaysAdverts) {
    struct Case {
        int watched;
        const char* count;
        platform::Color color;
        const char* sprite;
    };
    const Case cases[] = {{4, "4/5", platform::Color::white(), "UI/btn_green"},
                          {5, "5/5", kRed, "UI/btn_gray"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watched);
        // Has to be in place before open(), as the popup picks the button's look from it. The
        // limit is five: 4 still gives green and white, 5 turns the button grey and the text red.
        UserData::_energyAdsCnt = c.watched;
        UIEnergyPopup& popup = open();
        const std::string frame = "UIRoot/UIEnergyPopup/Frame/";
        EXPECT_EQ(driver.text(frame + "Pack0/Desc"), "X30");
        EXPECT_EQ(driver.text(frame + "Pack1/Price"), "$ 3.99");
        EXPECT_EQ(driver.text(frame + "Pack2/Desc"), "X400");
        EXPECT_EQ(driver.text(frame + "AdButton/AdAddCnt"), "X5");
        EXPECT_EQ(driver.text(frame + "AdButton/AdCnt"), c.count);
        EXPECT_EQ(popup._txtAdCnt->color, c.color);
        EXPECT_EQ(driver.sprite(frame + "AdButton"), c.sprite);
        EXPECT_EQ(driver.text(frame + "Count"), "10/30");  // the ticker's texts
        EXPECT_EQ(driver.text(frame + "Time"), "MAX");
        // Hidden again so that the next row's open() shows the popup anew with that row's count.
        popup.gameObject().SetActive(false);
    }
}

TEST_F(UIEnergyPopupTest, AnAdvertPaysOnlyOnItsRewardAndAtMostFiveADay) {
    struct Case {
        const char* name;
        int watched;
        AdOutcome outcome;
        bool loaded;
        bool paid;
    };
    const Case cases[] = {
        {"rewarded", 0, AdOutcome::RewardThenClose, true, true},
        {"reward 0.2 s after the close", 1, AdOutcome::CloseThenReward, true, true},
        {"closed without a reward", 1, AdOutcome::CloseOnly, true, false},
        {"nothing loaded", 1, AdOutcome::RewardThenClose, false, false},
        {"five watched today", 5, AdOutcome::RewardThenClose, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::_energyAdsCnt = c.watched;
        // Two short of the maximum of 30, so a reward of 5 has to end at 33; a cap would show up
        // as 30.
        UserStageData::_staminaCnt = 28;
        platform::EngineServices::current().adverts().scripts().rewarded.outcomes = {c.outcome};
        platform::EngineServices::current().adverts().scripts().rewarded.fills = {c.loaded};
        // The scripted outcome and fill go in before this request, since they decide how it ends;
        // 1.1 s then leave time for the loading.
        AdNetworkManager::instance().RequestRewardBasedVideo();
        engine.stepSeconds(1.1);
        open();
        // Earlier rows may have logged too, so just the growth from here counts.
        const int logs = logRequests();
        ASSERT_TRUE(pressed(driver.press("UIRoot/UIEnergyPopup/Frame/AdButton")));
        engine.stepSeconds(2.0);
        EXPECT_EQ(UserStageData::_staminaCnt, c.paid ? 33 : 28) << "no cap on advert stamina";
        EXPECT_EQ(UserData::_energyAdsCnt, c.watched + (c.paid ? 1 : 0));
        EXPECT_EQ(logRequests() - logs, c.paid ? 1 : 0);
        // A payment also reaches the saved preferences and the popup that is still open: from 0
        // watched, the saved count becomes 1 and the text "1/5" without reopening.
        if (c.paid) {
            EXPECT_EQ(PlayerPrefs::GetInt("_energyAdsCnt"), c.watched + 1);
            EXPECT_EQ(driver.text("UIRoot/UIEnergyPopup/Frame/AdButton/AdCnt"),
                      std::to_string(c.watched + 1) + "/5");
        }
    }
}

TEST_F(UIEnergyPopupTest, ClosesByItsButtonAPressOutsideAndTheBackKey) {
    open();
    ASSERT_TRUE(pressed(driver.press("UIRoot/UIEnergyPopup/Frame/CloseButton")));
    engine.stepSeconds(0.3);
    // The popup is hidden and not destroyed, so the scene-wide handle can still be read after
    // closing.
    EXPECT_FALSE(GameSceneClass::_gUIEnergyPopup->gameObject().activeSelf());

    open();
    engine.stepSeconds(0.5);
    driver.pointerDown({20, 20});
    driver.pointerUp({20, 20});
    engine.stepSeconds(0.3);
    EXPECT_FALSE(GameSceneClass::_gUIEnergyPopup->gameObject().activeSelf());

    open();
    engine.stepSeconds(0.5);
    driver.pressBack();
    engine.stepSeconds(0.3);
    EXPECT_FALSE(GameSceneClass::_gUIEnergyPopup->gameObject().activeSelf());
    // A layer left behind by one of the three openings would still be listed here.
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
}

TEST_F(UIEnergyPopupTest, ItOutlivesTheTopBarAndTheNextBarReusesIt) {
    UIEnergyPopup* popup = &open();
    EXPECT_TRUE(popup->gameObject().persistent());
    popup->gameObject().SetActive(false);
    platform::Destroy(bar->gameObject());
    engine.step();
    bar = &makeTopBar();
    bar->OnClickStamina();
    // Compares addresses: the second bar must show the first bar's popup instead of building
    // another. No step follows the click, so the popup has to be active by the time the click
    // returns.
    EXPECT_TRUE(GameSceneClass::_gUIEnergyPopup.get() == popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(UIEnergyPopupTest, AMissingPackRowLeavesThatPackBlankAndInert) {
    UIEnergyPopup& popup = open();
    popup.gameObject().SetActive(false);
    // The popup keeps its keys between openings, so pointing pack 1 at a key without a row takes
    // effect on the next open(). Pack 0 has its own key and still reads "X30".
    popup._keyIdx[1] = 99;
    open();
    EXPECT_EQ(driver.text("UIRoot/UIEnergyPopup/Frame/Pack1/Desc"), "");
    EXPECT_EQ(driver.text("UIRoot/UIEnergyPopup/Frame/Pack0/Desc"), "X30");
    ASSERT_TRUE(pressed(driver.press("UIRoot/UIEnergyPopup/Frame/Pack1")));
    EXPECT_TRUE(popup.gameObject().activeSelf());
}

}  // namespace
