/*
 * Checks stages, stamina, keys, gems and skins: what a first start creates, which stored values
 * later starts repair or keep, and when spending starts a regeneration timer. The clock is fixed
 * in SetUp, so an expected end time is simply kNow plus the regeneration interval. State is spread
 * over UserStageData, UserItemData and UserSkinData, each with its own Init; stamina is held by
 * the first and keys by the second, although both are spent through UserStageData. An end time of
 * -1 means that no timer is running.
 */
#include "core/saved/UserStageData.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserSkinData.h"
#include "core/util/Util.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

namespace {

using platform::store::PlayerPrefs;

// Seconds since the epoch, small enough that adding the 600 or 900 seconds of a timer still fits
// in a 32-bit int.
constexpr int kNow = 1800000000;

// Stamina cap 30 every 600 s; keys 5 + 2 per extension every 900 s.
class UserStageDataTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        // The clock is installed after the base set-up and returns the same reading on each call,
        // so end times can be compared exactly.
        Util::SetTimedRewardsClock(
            [] { return std::optional<Util::ClockReading>(Util::ClockReading(std::chrono::seconds(kNow))); });
    }
    void TearDown() override {
        // The clock is shared by the whole process. Without this reset, later tests would go on
        // running at the fixed time.
        Util::SetTimedRewardsClock(nullptr);
        PlayerStateFixture::TearDown();
    }
};

// Stage numbers start at 1, the first flag is set for all of them and the second for even numbers
// only, so a test can tell a stored stage from a newly added one, which has both flags false.
void storeStages(int count) {
    platform::serial::NetList<StageData> stages;
    for (int i = 1; i <= count; ++i) {
        StageData s;
        s.InitData(i, true, i % 2 == 0);
        stages.Add(s);
    }
    PlayerPrefEx::setList("_stageDataList", stages);
}

TEST_F(UserStageDataTest, FirstStart) {
    UserItemData::Init();
    UserSkinData::Init();
    UserStageData::Init();

    // The five keys are a gift of the first start. _keyFirstCheck is set to 1 in the same step so
    // that a player who has spent them does not get them again.
    EXPECT_EQ(UserItemData::_keyCnt, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("_keyFirstCheck"), 1);
    EXPECT_EQ(UserItemData::_itemStorageCnt, 1);
    EXPECT_EQ(UserItemData::_gemStorageCnt, 1);
    EXPECT_EQ(UserItemData::_boxStorageCnt, 20);

    ASSERT_EQ(UserStageData::_stageDataList.Count(), 150);
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(UserStageData::_stageDataList[i], (StageData{i + 1, false, false}));
    }
    EXPECT_EQ(UserStageData::_staminaCnt, 30);
    // The timer starts even though stamina is already at its cap of 30, because no end time had
    // ever been stored.
    EXPECT_EQ(UserStageData::_staminaEndTime, kNow + 600);
    EXPECT_EQ(UserStageData::_bossSelectIdx, 1);
    EXPECT_EQ(UserStageData::_ifIdx, 1);
    EXPECT_EQ(UserStageData::_ifBsetIdx, 0);  // the index read before its own repair
    EXPECT_EQ(UserStageData::_bestStageIdx, 1);
    EXPECT_EQ(PlayerPrefEx::getList<StageData>("_stageDataList").Count(), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("_staminaCnt"), 30);

    ASSERT_EQ(UserSkinData::_eqDataList.Count(), 5);
    // The worn skins start as 1000, 2000, 3000, 4000 and 5000, one for each of five groups.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(UserSkinData::_eqDataList[i], 1000 * (i + 1));
    EXPECT_EQ(UserSkinData::_adsCntDic.Entries(),
              (std::vector<std::pair<int32_t, int32_t>>{{1001, 3}, {2001, 5}}));
    EXPECT_EQ(PlayerPrefEx::getList<int32_t>("SKIN_EQ_DATA").Count(), 5);
}

// An older save with 50 stages is extended at the end: entries 0 to 49 keep their flags and stages
// 51 to 150 are added unplayed. The stored stamina of 7 must survive, so growing the list is not
// treated as a first start.
TEST_F(UserStageDataTest, FiftyStagesGrowToOneHundredFifty) {
    storeStages(50);
    PlayerPrefs::SetInt("_staminaCnt", 7);
    UserStageData::Init();
    ASSERT_EQ(UserStageData::_stageDataList.Count(), 150);
    EXPECT_EQ(UserStageData::_stageDataList[49], (StageData{50, true, true}));
    EXPECT_EQ(UserStageData::_stageDataList[50], (StageData{51, false, false}));
    EXPECT_EQ(UserStageData::_stageDataList[149], (StageData{150, false, false}));
    EXPECT_EQ(UserStageData::_staminaCnt, 7);
    EXPECT_EQ(UserStageData::GetClearStarCnt(0), 50);
    EXPECT_EQ(UserStageData::GetClearStarCnt(50), 0);
    // GetStageData takes the stage number, which is one more than the list index: stage 120 is at
    // index 119. A number past the end gives null.
    EXPECT_EQ(UserStageData::GetStageData(120), &UserStageData::_stageDataList[119]);
    EXPECT_EQ(UserStageData::GetStageData(151), nullptr);
}

// In {109, 108, 109, 3} the first 109 and the only 108 are removed, which leaves the second 109
// and 3. The check flag is set even when the list is empty, so that rewards earned afterwards are
// never taken away.
TEST_F(UserStageDataTest, StarRewardRepairRunsOnce) {
    struct Case {
        std::vector<int32_t> stored;
        int bugCheck;
        std::vector<int32_t> expected;
    };
    // The first 108 and the first 109 go; later copies stay. Once done, nothing is removed again.
    const std::vector<Case> cases = {{{108, 5, 108}, 0, {5, 108}},
                                     {{109, 108, 109, 3}, 0, {109, 3}},
                                     {{5, 109}, 0, {5}},
                                     {{}, 0, {}},
                                     {{108, 5}, 1, {108, 5}}};
    for (const Case& c : cases) {
        platform::serial::NetList<int32_t> list;
        for (int32_t v : c.stored) list.Add(v);
        PlayerPrefEx::setList("_starReward", list);
        // Storing 0 makes the repair due again for this pass; the flag would otherwise still be 1
        // from the pass before.
        PlayerPrefs::SetInt("_starBugCheck", c.bugCheck);
        UserStageData::Init();
        std::vector<int32_t> got;
        for (int i = 0; i < UserStageData::_starReward.Count(); ++i)
            got.push_back(UserStageData::_starReward[i]);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("_starBugCheck"), 1);
        EXPECT_EQ(PlayerPrefEx::getList<int32_t>("_starReward").Count(), static_cast<int>(c.expected.size()));
    }
}

TEST_F(UserStageDataTest, StaminaTimerAtStartUp) {
    struct Case {
        int storedEnd, stamina;
        int wantEnd;
    };
    const std::vector<Case> cases = {
        {-1, 29, kNow + 600},            // below the cap after an absence: the timer starts
        {-1, 30, -1},                    // at the cap: no timer
        {-1, 45, -1},                    // above the cap
        {kNow - 5000, 10, kNow - 5000},  // a running timer is left to the regeneration
        {kNow - 5000, 30, kNow - 5000},
        {0, 30, kNow + 600},  // never stored: started whatever the count
    };
    for (const Case& c : cases) {
        // A complete stage list makes each pass an ordinary start, so Init has no stages to create
        // or add.
        storeStages(150);
        PlayerPrefs::SetInt("_staminaEndTime", c.storedEnd);
        PlayerPrefs::SetInt("_staminaCnt", c.stamina);
        UserStageData::Init();
        EXPECT_EQ(UserStageData::_staminaEndTime, c.wantEnd) << c.storedEnd << " " << c.stamina;
        EXPECT_EQ(UserStageData::_staminaCnt, c.stamina);
        EXPECT_EQ(PlayerPrefs::GetInt("_staminaEndTime"), c.wantEnd);

        // Keys are read as stored, below, at or above their cap of 5, timer running or not.
        PlayerPrefs::SetInt("_keyFirstCheck", 1);
        PlayerPrefs::SetInt("_keyEndTime", c.storedEnd);
        // Dividing by 6 turns the stamina counts 29, 30, 45 and 10 into 4, 5, 7 and 1 keys, which
        // lie around the key cap of 5.
        PlayerPrefs::SetInt("_keyCnt", c.stamina / 6);
        UserItemData::Init();
        // Keys differ from stamina here: with 4 keys and an end time of -1, Init leaves the timer
        // off.
        EXPECT_EQ(UserItemData::_keyEndTime, c.storedEnd);
        EXPECT_EQ(UserItemData::_keyCnt, c.stamina / 6);
    }
}

// A spend starts the timer only when it takes the count from the cap or above to below it. From
// 33, spending 1 leaves 32 and no timer, while spending 4 leaves 29 and starts one. Starting it
// again below the cap would push back a regeneration already under way.
TEST_F(UserStageDataTest, SpendingStaminaAndKeys) {
    struct Case {
        int held, count;
        bool paid;
        int wantHeld;
        bool timerStarts;
    };
    // Stamina held against a cap of 30; the key cases are the same shifted to the key cap of 5.
    const std::vector<Case> cases = {
        {29, 1, true, 28, false},  // below the cap: the timer already runs
        {30, 1, true, 29, true},   // at the cap: the spend starts it
        {33, 1, true, 32, false},  // above the cap and still at or above it afterwards
        {33, 4, true, 29, true},   // above the cap, leaving it
        {1, 2, false, 1, false},   // not enough: nothing happens
        {0, 0, true, 0, false},
    };
    UserStageData::Init();
    // Without extensions the key cap is 5, which the shift below relies on.
    UserItemData::_keyMaxUpgradeCnt = 0;
    for (const Case& c : cases) {
        UserStageData::_staminaMax = 30;
        UserStageData::_staminaCnt = c.held;
        UserStageData::_staminaEndTime = -1;
        EXPECT_EQ(UserStageData::UseStamina(c.count), c.paid) << c.held << "-" << c.count;
        EXPECT_EQ(UserStageData::_staminaCnt, c.wantHeld);
        EXPECT_EQ(UserStageData::_staminaEndTime, c.timerStarts ? kNow + 600 : -1)
            << c.held << "-" << c.count;
        // After a refused spend the store still has the amount of an earlier pass, as the field
        // was set directly, so only paid spends are compared with it.
        if (c.paid) {
            EXPECT_EQ(PlayerPrefs::GetInt("_staminaCnt"), c.wantHeld);
        }

        // The shift is 30 - 5 = 25, so 33 stamina becomes 8 keys and 29 becomes 4. Rows with 1 or
        // 0 stamina would give a negative key count and are run for stamina only.
        const int keyShift = 30 - UserItemData::GetKeyMaxCnt();
        if (c.held - keyShift < 0) continue;
        UserItemData::_keyCnt = c.held - keyShift;
        UserItemData::_keyEndTime = -1;
        EXPECT_EQ(UserStageData::UseKey(c.count), c.paid);
        EXPECT_EQ(UserItemData::_keyCnt, c.wantHeld - keyShift);
        EXPECT_EQ(UserItemData::_keyEndTime, c.timerStarts ? kNow + 900 : -1) << c.held << "-" << c.count;
    }
}

TEST_F(UserStageDataTest, AddingHasNoCapAndIsStored) {
    UserStageData::Init();
    UserStageData::AddStamina(100);
    // Adding may pass the cap: 30 from the first start plus 100 gives 130, and the result is
    // stored at once. Keys behave alike, 5 + 40 = 45.
    EXPECT_EQ(PlayerPrefs::GetInt("_staminaCnt"), 130);
    UserItemData::Init();
    UserStageData::AddKey(40);
    EXPECT_EQ(PlayerPrefs::GetInt("_keyCnt"), 45);
    UserItemData::_keyMaxUpgradeCnt = 3;
    // Three extensions of 2 keys on top of the base of 5 make 11.
    EXPECT_EQ(UserItemData::GetKeyMaxCnt(), 11);
}

TEST_F(UserStageDataTest, ItemStateAndGems) {
    // With the gift marked as given, the stored count of 2 has to be kept and not raised to 5.
    PlayerPrefs::SetInt("_keyFirstCheck", 1);
    PlayerPrefs::SetInt("_keyCnt", 2);
    PlayerPrefs::SetInt("_itemStorageCnt", 3);
    UserItemData::Init();
    EXPECT_EQ(UserItemData::_keyCnt, 2);
    EXPECT_EQ(UserItemData::_itemStorageCnt, 3);

    for (int no : {7, 8, 7, 9}) {
        Item gem;
        gem._iNo = no;
        UserItemData::_myGemList.Add(gem);
    }
    EXPECT_EQ(UserItemData::GetMyItemCnt(7), 2);
    // Asks for three although only two are held. Both are removed, the request does not fail, and
    // the other gems keep their order.
    UserItemData::RemoveGem(7, 3);
    EXPECT_EQ(UserItemData::GetMyItemCnt(7), 0);
    ASSERT_EQ(UserItemData::_myGemList.Count(), 2);
    EXPECT_EQ(UserItemData::_myGemList[0]._iNo, 8);
    UserItemData::SaveData();
    EXPECT_EQ(PlayerPrefEx::getList<Item>("_myGemList").Count(), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("_gemList"));
}

// Stored skins must not be replaced by the defaults, so the first group stays at 1003 and does not
// return to 1000. Raising a skin's count writes it at once, under a key that ends in the skin
// number.
TEST_F(UserStageDataTest, SkinsKeepWhatWasStored) {
    platform::serial::NetList<int32_t> eq;
    for (int32_t v : {1003, 2000, 3001, 4000, 5002}) eq.Add(v);
    PlayerPrefEx::setList("SKIN_EQ_DATA", eq);
    UserSkinData::Init();
    EXPECT_EQ(UserSkinData::_eqDataList[0], 1003);
    EXPECT_EQ(UserSkinData::GetUpgradeCnt(1003), 0);
    UserSkinData::SetUpgradeCnt(1003);
    EXPECT_EQ(PlayerPrefs::GetInt("SKIN_BUY_1003"), 1);
}

}  // namespace
