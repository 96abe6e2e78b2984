/*
 * Drives the automatic battle and skill switches, the speed button and the automatic skill offer
 * by pressing them on a real battle screen. A test writes the player's values into UserData, opens
 * the screen or presses a button, then checks the value in memory, the saved preference, the
 * picture and the effect on the clock or the caster. Screen and globals are shared by all rows
 * within a test, so a row sets the values it depends on.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIAutoSkill.h"
#include "battle_ui/UIEtcAutoBattleButton.h"
#include "battle_ui/UIEtcAutoSkillButton.h"
#include "battle_ui/UIEtcPlaySpeedChange.h"
#include "battle_ui/UIShowCurrency.h"
#include "combatants/heroes/MGAutoSkill.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserItemData.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/BattleScreenFixture.h"

namespace {

const std::string kGameRoot = "Canvas/UIRootGame/";
// The icon tint expected while a switch is off; it is white while the switch is on.
constexpr platform::Color kGreyIcon{0.5f, 0.5f, 0.5f, 1};

// The battle screen past both milestones, with the player's boosts set before it opens.
class UIAutoModesTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        // Best wave 40 lies past the automatic battle's 20 and the automatic skill's 30. The
        // screen is not opened here, so a test can still change what it reads on opening.
        UserData::_myWaveData._myBestWaveIdx = 40;
    }
    UIEtcPlaySpeedChange& speed() const {
        return *screen->_speedBtn->gameObject().GetComponent<UIEtcPlaySpeedChange>();
    }
    std::string speedLabel() const { return speed().textUi->text(); }
    UIAutoSkill& offer() const { return *screen->_uiAutoSkill; }
    // The offer slides along its local y: it rests at -371 when open and at -546 when away.
    float offerY() const { return offer().transform().localPosition().y; }

    platform::UiDriver driver{engine.core()};
};

// Each switch turns on only from 0; any other value turns it off. It is saved and redrawn, and the
// skill switch tells the automatic caster, which runs only while it is on.
TEST_F(UIAutoModesTest, TheSwitchesFlipSaveAndRedraw) {
    openScreen();
    step();
    struct Case {
        const char* button;
        // The pointer lets one loop set and check either switch, and also tells below which of the
        // two a row is about.
        int32_t* value;
        const char* key;
        int32_t before, after;
        const char* sprite;
    };
    const Case cases[] = {
        {"AutoBattle/Button", &UserData::_autoBattleOnOff, "_autoBattleOnOff", 0, 1, "Btn_Orange"},
        {"AutoBattle/Button", &UserData::_autoBattleOnOff, "_autoBattleOnOff", 1, 0, "Btn_White"},
        {"AutoBattle/Button", &UserData::_autoBattleOnOff, "_autoBattleOnOff", 2, 0, "Btn_White"},
        {"AutoSkill/Button", &UserData::_autoSkillOnOff, "_autoSkillOnOff", 0, 1, "Btn_Blue"},
        {"AutoSkill/Button", &UserData::_autoSkillOnOff, "_autoSkillOnOff", 1, 0, "Btn_White"},
        {"AutoSkill/Button", &UserData::_autoSkillOnOff, "_autoSkillOnOff", -1, 0, "Btn_White"},
    };
    for (const Case& c : cases) {
        // The starting value is written straight to memory, without a redraw or a save, so the
        // checks below see what the press alone did.
        SCOPED_TRACE(testing::Message() << c.button << " from " << c.before);
        *c.value = c.before;
        ASSERT_TRUE(pressed(driver.press(kGameRoot + c.button)));
        EXPECT_EQ(*c.value, c.after);
        EXPECT_EQ(PlayerPrefEx::getInt(c.key), c.after);
        EXPECT_EQ(driver.sprite(kGameRoot + c.button), c.sprite);
        EXPECT_EQ(driver.color(kGameRoot + c.button + "/Icon"),
                  c.after == 1 ? platform::Color::white() : kGreyIcon);
        if (c.value == &UserData::_autoSkillOnOff) {
            // Exactly one routine runs while on, so switching on again must not add a second
            // caster.
            EXPECT_EQ(GameSceneClass::_gMGAutoSkill->runningRoutineCount(), c.after == 1 ? 1u : 0u);
        }
    }
}

// Shown while on, the skill switch starts the caster: a battle screen opened with the switch on
// casts without a press.
TEST_F(UIAutoModesTest, EnabledWhileOnTheSkillSwitchStartsTheCaster) {
    // Set before the screen opens, because the switch acts on this value when it is enabled.
    UserData::_autoSkillOnOff = 1;
    openScreen();
    EXPECT_EQ(driver.sprite(kGameRoot + "AutoSkill/Button"), "Btn_Blue");
    EXPECT_EQ(GameSceneClass::_gMGAutoSkill->runningRoutineCount(), 1u);
}

// Rates 1, 1.5, 2, 2.5, 3: three open without boosts, four with the 2.5x speed, all five with the
// 3x speed. Rows: the boosts, the saved index, then the indices of successive presses.
TEST_F(UIAutoModesTest, TheSpeedButtonCyclesThroughTheSpeedsTheBoostsOpen) {
    struct Case {
        const char* what;
        int speed2, speed3, infinite;
        float itemSpeed;
        int from;
        std::vector<int> presses;
    };
    // A boost counts from a remaining count, an item or the unlimited flag. With the 2.5x speed a
    // press goes from index 2 to 3 and the next wraps to 0; without boosts index 2 wraps to 0 at
    // once.
    const Case cases[] = {
        {"no boosts", 0, 0, 0, 0, 2, {0, 1, 2, 0}},      {"2.5x", 60, 0, 0, 0, 2, {3, 0}},
        {"2.5x from an item", 0, 0, 0, 2.5f, 2, {3, 0}}, {"3x", 0, 60, 0, 0, 3, {4, 0}},
        {"3x from an item", 0, 0, 0, 3, 3, {4, 0}},      {"unlimited", 0, 0, 1, 0, 3, {4, 0}},
    };
    openScreen();
    // Indexed by speed index, not by rate: the rates 1, 1.5, 2 and 2.5 are labelled X0.5, X1, X2
    // and X3. The fastest speed, index 4, has no entry.
    const char* labels[] = {"X0.5", "X1", "X2", "X3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::_speed2Cnt = c.speed2;
        UserData::_speed3Cnt = c.speed3;
        UserData::_speedInfinite = c.infinite;
        UserItemData::_itemBaseData._itemGameSpeed = c.itemSpeed;
        UserData::_currentSpeedRateIdx = c.from;
        // Writing the index does not redraw the label, so the text now on screen is the starting
        // point for what is expected.
        std::string label = speedLabel();
        for (int want : c.presses) {
            ASSERT_TRUE(pressed(driver.press(kGameRoot + "Speed/Button")));
            // Reaching index 4 leaves the label as it was. In the 3x rows the row before ended at
            // index 0, so X0.5 stays on screen at rate 3.
            if (want < 4) label = labels[want];
            EXPECT_EQ(UserData::_currentSpeedRateIdx, want);
            EXPECT_EQ(PlayerPrefEx::getInt("_currentSpeedRateIdx"), want);
            EXPECT_FLOAT_EQ(platform::Time::timeScale(), speed().rates[want]);
            EXPECT_FLOAT_EQ(PlaySpeedChanger::lastSpeed(), speed().rates[want]);
            EXPECT_EQ(speedLabel(), label);
            EXPECT_EQ(driver.isShown(kGameRoot + "Speed/Button/Icon1x"), want == 0);
            EXPECT_EQ(driver.isShown(kGameRoot + "Speed/Button/Icon2x"), want != 0);
        }
    }
}

// On enable, a saved fastest speed without the 3x speed any more falls back to the default; the
// default speed is 1.5, labelled "X1"; the fastest keeps the label the template gives it.
TEST_F(UIAutoModesTest, EnablingAppliesTheSavedSpeedAndDropsAnExpiredFastestOne) {
    struct Case {
        int saved, speed3;
        int index;
        float scale;
        const char* label;
    };
    // Only the battle is started here; each row makes its own screen, since the saved speed is
    // applied when the screen is enabled.
    startBattle();
    // Index 4 stays only with a 3x count left, as in the row with 30. Index 9 lies beyond the five
    // rates and also falls back to 1.
    for (const Case& c : {Case{4, 0, 1, 1.5f, "X1"}, Case{4, 30, 4, 3, "X3"}, Case{1, 0, 1, 1.5f, "X1"},
                          Case{0, 0, 0, 1, "X0.5"}, Case{9, 0, 1, 1.5f, "X1"}}) {
        SCOPED_TRACE(testing::Message() << c.saved << " " << c.speed3);
        UserData::_currentSpeedRateIdx = c.saved;
        // Memory and saved preference start equal, so the checks show that a fallback is written
        // to both.
        PlayerPrefEx::setInt("_currentSpeedRateIdx", c.saved);
        UserData::_speed3Cnt = c.speed3;
        makeScreen();
        EXPECT_EQ(UserData::_currentSpeedRateIdx, c.index);
        EXPECT_EQ(PlayerPrefEx::getInt("_currentSpeedRateIdx"), c.index);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.scale);
        EXPECT_EQ(speedLabel(), c.label);
        // The component's current rate is checked after a frame has run, unlike the time scale,
        // which must be right at once.
        step();
        EXPECT_FLOAT_EQ(speed().currentRate, c.scale);
        // The screen is removed and a frame stepped, so the next row enables a new one under the
        // same path.
        platform::Destroy(screen->gameObject());
        step();
    }
}

// 2 × (100 + wave × 10), in 64-bit integers.
TEST_F(UIAutoModesTest, TheOfferPriceGrowsWithTheWave) {
    struct Case {
        int wave;
        double price;
    };
    // Wave 5 gives 2 × (100 + 50) = 300. At INT_MAX the product is 21474836470, far beyond 32
    // bits, and the price is 42949673140.
    for (const Case& c : {Case{0, 200}, Case{5, 300}, Case{INT_MAX, 2.0 * (100 + 10.0 * INT_MAX)}}) {
        UserData::_myWaveData.idx = c.wave;
        EXPECT_EQ(UIAutoSkill::price(), c.price) << c.wave;
    }
}

// The lock cover opens the offer; it slides in, drains for 3.5 s of real play at any speed and
// slides back.
TEST_F(UIAutoModesTest, TheOfferShowsItsPriceAndLeavesAfterThreeAndAHalfSecondsOfPlay) {
    // Wave 25 is past the automatic battle's 20 but short of the automatic skill's 30, so the lock
    // cover is still there to press.
    UserData::_myWaveData._myBestWaveIdx = 25;
    struct Case {
        double gold;
        const char* text;
        platform::Color color;
    };
    openScreen();
    UserData::_myWaveData.idx = 5;
    // Set after the screen opens, because enabling the speed button applies the saved speed and
    // would replace this one.
    PlaySpeedChanger::Set(2);
    // The price at wave 5 is 300, so 299 is one short and shown in red, while 1500 is enough and
    // shown in white.
    for (const Case& c :
         {Case{299, "299/300", {1, 0, 0, 1}}, Case{1500, "1500/300", platform::Color::white()}}) {
        SCOPED_TRACE(c.gold);
        UserData::_myRealGold = c.gold;
        ASSERT_TRUE(pressed(driver.press(kGameRoot + "AutoSkill/Lock")));
        EXPECT_EQ(driver.text(kGameRoot + "AutoSkillOffer/BuyButton/Gold"), c.text);
        EXPECT_EQ(driver.color(kGameRoot + "AutoSkillOffer/BuyButton/Gold"), c.color);
        EXPECT_FLOAT_EQ(offer()._slider->value(), 1);
        // Long enough for the slide in to finish; this time already counts towards the 3.5 s.
        engine.stepSeconds(0.6);
        EXPECT_FLOAT_EQ(offerY(), -371);
        // Now 3.4 s have passed, just short of the end. At speed 2 an unscaled drain would have
        // emptied after 1.75 s.
        engine.stepSeconds(2.8);
        EXPECT_GT(offer()._slider->value(), 0) << "the drain is scaled by the speed at the start";
        // At 3.6 s the slider is empty, and the next 0.6 s cover the slide back, so the second row
        // finds the offer away.
        engine.stepSeconds(0.2);
        EXPECT_FLOAT_EQ(offer()._slider->value(), 0);
        engine.stepSeconds(0.6);
        EXPECT_FLOAT_EQ(offerY(), -546);
    }
    EXPECT_EQ(driver.text(kGameRoot + "AutoSkillOffer/Title"), Global::getText("UI_AutoSkill_Title"));
}

// Buying turns automatic skill on whatever it was; short gold buys nothing.
TEST_F(UIAutoModesTest, BuyingTheOfferPaysAndTurnsAutomaticSkillOn) {
    engine.object("Currency").AddComponent<UIShowCurrency>();
    struct Case {
        double gold;
        int32_t switchBefore;
        double goldAfter;
        int32_t switchAfter, bought;
    };
    openScreen();
    UserData::_myWaveData.idx = 5;
    step();
    int bought = 0;
    // The price stays 300 at wave 5: 299 buys nothing, 1000 leaves 700 and 700 leaves 400. Each
    // purchase adds 10 automatic skill waves, so the total goes 0, 10, 20.
    for (const Case& c : {Case{299, 0, 299, 0, 0}, Case{1000, 1, 700, 1, 10}, Case{700, 0, 400, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << c.gold << " " << c.switchBefore);
        UserData::_myRealGold = c.gold;
        UserData::_autoSkillOnOff = c.switchBefore;
        // Opens the offer directly, since this test runs past the milestone and does not go
        // through the lock cover.
        offer().Init();
        // The slide in has to end before the press, so that the button is at its resting place.
        engine.stepSeconds(0.6);
        ASSERT_TRUE(pressed(driver.press(kGameRoot + "AutoSkillOffer/BuyButton")));
        bought += c.bought;
        EXPECT_DOUBLE_EQ(UserData::_myRealGold, c.goldAfter);
        EXPECT_EQ(UserData::_autoSkillOnOff, c.switchAfter);
        EXPECT_EQ(PlayerPrefEx::getInt("_autoSkillOnOff"), c.switchAfter);
        EXPECT_EQ(UserData::_autoSkillCnt, bought);
        // The last row sets the switch to 0 while the caster from the row before still runs, so a
        // count of 1 shows that buying does not start a second one.
        EXPECT_EQ(GameSceneClass::_gMGAutoSkill->runningRoutineCount(), c.switchAfter == 1 ? 1u : 0u);
        engine.stepSeconds(0.6);
        // A purchase sends the offer away at once. After a refusal it is still open, as only 1.2 s
        // of its 3.5 s have passed.
        EXPECT_FLOAT_EQ(offerY(), c.bought ? -546 : -371);
        if (c.bought) {
            // The label shows the running total and not the last purchase: WAVE10, then WAVE20.
            EXPECT_EQ(screen->_txtAutoSkill->text(), "<size=17>WAVE" + std::to_string(bought) + "</size>");
            EXPECT_EQ(driver.sprite(kGameRoot + "AutoSkill/Button"), "Btn_Blue");
        }
    }
}

}  // namespace
