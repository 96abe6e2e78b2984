/*
 * These tests set counts and end times in the static player data, enable a stamina ticker and
 * check how it brings them up to the engine's clock. Enabling does the catch-up for the time that
 * has passed, and the frame step afterwards adds due points, stops a timer at the maximum and
 * writes the texts. An end time is an absolute second on the clock, or -1 when no timer runs.
 * Stamina and keys have separate timers, and several checks also read the stored preferences to
 * see what was saved. One test uses the top bar instead, for the delayed check of the town reward.
 */
#include "battle_ui/UIStamina.h"

#include <chrono>

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GlobalEnum.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/saved/UserTownData.h"
#include "core/util/Util.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/ui/Text.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

namespace {

constexpr int kNow = 1767225600;
constexpr int kStopped = -1;

// Stamina: 30 at most, one point every 600 s; keys: 5 at most, one every 900 s.
class UIStaminaTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        engine.clock().set(kNow);
        UserStageData::_staminaMax = 30;
        UserStageData::_staminaReloadTime = 600;
        // Full keys with a stopped timer keep the key side at rest unless a test changes it.
        UserItemData::_keyCnt = 5;
        UserItemData::_keyEndTime = kStopped;
    }

    // The component is added to an inactive object so that its enabling code waits until _update
    // has been set to false. Activating the object then runs the catch-up against the values the
    // test has prepared, so those must be set before this call.
    UIStamina& makeTicker() {
        platform::GameObject& object = engine.object("Stamina");
        object.SetActive(false);
        UIStamina& ticker = object.AddComponent<UIStamina>();
        ticker._update = false;
        object.SetActive(true);
        return ticker;
    }

    platform::HeadlessEngine engine{.seed = 1, .frameRate = 50};
};

TEST_F(UIStaminaTest, EnablingCatchesStaminaUpOnItsTimer) {
    struct Case {
        int count;
        int endTime;
        int countAfter;
        int endAfter;
    };
    // Once the end time is reached, the gain is one point plus the whole periods since then, and
    // the part of a period left over shortens the next wait. An end equal to the present counts as
    // reached, so 10 becomes 11 with a full 600 s ahead. For 5000 s, 5000 = 8 * 600 + 200, which
    // would give nine points; the count stops at 30 and the next end is 600 - 200 = 400 s away.
    const Case cases[] = {
        // 1300 s past the end: that point, two whole periods, and 100 s of the next served.
        {10, kNow - 1300, 13, kNow + 500},
        {10, kNow + 100, 10, kNow + 100},
        {10, kNow, 11, kNow + 600},
        // Capped at the maximum; the timer keeps running until the next frame stops it.
        {29, kNow - 5000, 30, kNow + 400},
        {30, kStopped, 30, kStopped},
        // Counts above the maximum (rewards) are left alone.
        {40, kNow + 100, 40, kNow + 100},
    };
    for (const Case& c : cases) {
        // The trace number joins both inputs, so a failing case can be told apart: count 10 with
        // an end 1300 s ago gives 998700.
        SCOPED_TRACE(c.count * 100000 + (c.endTime - kNow));
        UserStageData::_staminaCnt = c.count;
        UserStageData::_staminaEndTime = c.endTime;
        UIStamina& ticker = makeTicker();
        EXPECT_TRUE(ticker._update);
        EXPECT_EQ(UserStageData::_staminaCnt, c.countAfter);
        EXPECT_EQ(UserStageData::_staminaEndTime, c.endAfter);
        platform::GameObject& object = ticker.gameObject();
        // The ticker is switched off so that it does not stay active beside the one the next case
        // makes.
        object.SetActive(false);
    }
}

TEST_F(UIStaminaTest, KeysStartTheirTimerBelowTheMaximumAndTheFrameStepStopsItAtTheTop) {
    UserStageData::_staminaCnt = 29;
    UserStageData::_staminaEndTime = kNow - 5000;
    UserItemData::_keyCnt = 2;
    UserItemData::_keyEndTime = kStopped;
    makeTicker();
    // The missing timer starts from the present with a full period of 900 s, and no key is added
    // for the time before it.
    EXPECT_EQ(UserItemData::_keyEndTime, kNow + 900);
    EXPECT_EQ(UserItemData::_keyCnt, 2);
    EXPECT_EQ(UserStageData::_staminaEndTime, kNow + 400);

    // The catch-up has already filled stamina to 30, but its timer still runs until a frame sees
    // the full count. The stop must also reach the stored preferences, while the key timer goes on
    // untouched.
    engine.step(2);
    EXPECT_EQ(UserStageData::_staminaEndTime, kStopped);
    EXPECT_EQ(platform::store::PlayerPrefs::GetInt("_staminaEndTime"), kStopped);
    EXPECT_EQ(UserItemData::_keyEndTime, kNow + 900);
}

TEST_F(UIStaminaTest, TheTownRewardCheckKeepsTheLeavingTimeOnlyWhileARewardIsDue) {
    struct Case {
        int outTime;
        int workers;
        int outAfter;
    };
    // A reward is due only with both a leaving time and at least one worker. With no workers the
    // time is cleared to 0, and with no leaving time there is nothing to keep.
    const Case cases[] = {
        {kNow - 100, 0, 0},
        {0, 1, 0},
        // Due, but nothing can pay it yet: it must not be lost.
        {kNow - 100, 1, kNow - 100},
    };
    platform::GameObject& object = engine.object("UISubTopBars");
    UIRootTopBar& bar = object.AddComponent<UIRootTopBar>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workers * 10 + (c.outTime != 0));
        UserTownData::_upgradeData.Clear();
        UserTownData::_upgradeData.Add(GlobalEnum::ReplaceWorkerString(eWorkerType::GoldWorker), c.workers);
        UserTownData::SetOutTime(c.outTime);
        bar.TownRewardCheck();
        // The check acts about one second after the call: at 0.9 s the leaving time must be
        // unchanged, and at 1.1 s the outcome is settled.
        engine.stepSeconds(0.9);
        EXPECT_EQ(UserTownData::_outUnixTime, c.outTime);
        engine.stepSeconds(0.2);
        EXPECT_EQ(UserTownData::_outUnixTime, c.outAfter);
    }
}

// Stamina 10 at most, one point every 300 s, as the timer's own examples have it.
class UIStaminaTimerTest : public UIStaminaTest {
protected:
    void SetUp() override {
        UIStaminaTest::SetUp();
        UserStageData::_staminaMax = 10;
        UserStageData::_staminaReloadTime = 300;
    }
};

TEST_F(UIStaminaTimerTest, CatchUpCountsTheServedPartOfThePeriodAndTheFrameStepStopsAtTheTop) {
    struct Case {
        int count;
        int countAfter;
        int endAfter;
        int endNextFrame;
    };
    // The timer ended 700 s ago and 700 = 2 * 300 + 100, so three points are due and the next end
    // is 1700 + 200 = 1900. From 3 this gives 6 and the timer keeps running. From 9 the count is
    // held at 10, and the following frame stops the timer.
    const Case cases[] = {
        {3, 6, 1900, 1900},
        {9, 10, 1900, kStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        engine.clock().set(1700);
        UserStageData::_staminaCnt = c.count;
        UserStageData::_staminaEndTime = 1000;
        UIStamina& ticker = makeTicker();
        EXPECT_EQ(UserStageData::_staminaCnt, c.countAfter);
        EXPECT_EQ(UserStageData::_staminaEndTime, c.endAfter);
        engine.step();
        EXPECT_EQ(UserStageData::_staminaEndTime, c.endNextFrame);
        EXPECT_EQ(platform::store::PlayerPrefs::GetInt("_staminaEndTime"), c.endNextFrame);
        // The ticker is destroyed and one frame is run so that it is gone before the next case
        // sets its values.
        platform::Destroy(ticker.gameObject());
        engine.step();
    }
}

TEST_F(UIStaminaTimerTest, OneSecondEarlyTheFrameStepChangesAndSavesNothing) {
    engine.clock().set(1700);
    UserStageData::_staminaCnt = 3;
    // The end lies one second ahead, and three frames at 50 a second last only 0.06 s, so it is
    // not reached during the test.
    UserStageData::_staminaEndTime = 1701;
    makeTicker();
    // The key is removed after enabling, so finding it later could only mean that a frame saved
    // the count.
    platform::store::PlayerPrefs::DeleteKey("_staminaCnt");
    engine.step(3);
    EXPECT_EQ(UserStageData::_staminaCnt, 3);
    EXPECT_FALSE(platform::store::PlayerPrefs::HasKey("_staminaCnt"));
}

TEST_F(UIStaminaTimerTest, AboveTheMaximumTheTimerStopsAndTheCountStays) {
    engine.clock().set(1700);
    UserStageData::_staminaCnt = 14;
    // The timer is still running towards 1800 although the count is over 10. The frame must stop
    // it without waiting for that time and without cutting 14 down to 10.
    UserStageData::_staminaEndTime = 1800;
    makeTicker();
    engine.step();
    EXPECT_EQ(UserStageData::_staminaCnt, 14);
    EXPECT_EQ(UserStageData::_staminaEndTime, kStopped);
}

TEST_F(UIStaminaTimerTest, KeysOneBelowTheMaximumStartTheirTimer) {
    engine.clock().set(1700);
    UserStageData::_staminaCnt = 10;
    UserStageData::_staminaEndTime = kStopped;
    UserItemData::_keyCnt = UserItemData::GetKeyMaxCnt() - 1;
    UserItemData::_keyEndTime = kStopped;
    makeTicker();
    EXPECT_EQ(UserItemData::_keyEndTime, 1700 + 900);
    EXPECT_EQ(UserItemData::_keyCnt, UserItemData::GetKeyMaxCnt() - 1);
}

// A period of 0 never divides: the catch-up adds nothing and the frame step adds a point a frame.
TEST_F(UIStaminaTimerTest, APeriodOfZeroFillsAPointAFrame) {
    engine.clock().set(1700);
    UserStageData::_staminaReloadTime = 0;
    UserStageData::_staminaCnt = 3;
    UserStageData::_staminaEndTime = 1000;
    makeTicker();
    EXPECT_EQ(UserStageData::_staminaCnt, 3);
    // The old end time has passed and a period of 0 never moves the next one into the future, so a
    // point is due in both frames: 3, 4, 5.
    engine.step(2);
    EXPECT_EQ(UserStageData::_staminaCnt, 5);
}

// The texts follow the count and the time left on every frame, and a text another writer changed
// is written again, though the numbers behind it stayed the same.
TEST_F(UIStaminaTimerTest, TheTextsShowTheCountAndTheTimeLeftEveryFrame) {
    engine.clock().set(1700);
    UserStageData::_staminaCnt = 3;
    UserStageData::_staminaEndTime = 2000;
    UIStamina& ticker = makeTicker();
    // The texts are attached after the ticker was enabled, so the first frame step is what fills
    // them.
    platform::Text& count = engine.object("Count").AddComponent<platform::Text>();
    platform::Text& time = engine.object("Time").AddComponent<platform::Text>();
    ticker._txtCnt = platform::Ref<platform::Text>(count);
    ticker._txtTime = platform::Ref<platform::Text>(time);
    auto shown = [&] { return count.text() + " " + time.text(); };

    engine.step();
    EXPECT_EQ(shown(), "3/10 05:00");
    engine.clock().set(1759);
    engine.step();
    // The time left is 2000 - 1759 = 241 s, which is four minutes and one second.
    EXPECT_EQ(shown(), "3/10 04:01");
    count.setText("?");
    time.setText("?");
    engine.step();
    EXPECT_EQ(shown(), "3/10 04:01");
    // Only the count changes here, so the time part has to stay as it was.
    UserStageData::_staminaCnt = 4;
    engine.step();
    EXPECT_EQ(shown(), "4/10 04:01");
    // At the end time the frame shows what it started with, then counts the point.
    engine.clock().set(2000);
    engine.step();
    // With no time left the text reads MAX even though the count is only 4 of 10. The point added
    // in that frame starts a new period of 300 s, which the next frame shows as 05:00.
    EXPECT_EQ(shown(), "4/10 MAX");
    engine.step();
    EXPECT_EQ(shown(), "5/10 05:00");
    UserStageData::_staminaCnt = 10;
    UserStageData::_staminaEndTime = kStopped;
    engine.step();
    EXPECT_EQ(shown(), "10/10 MAX");
}

}  // namespace
