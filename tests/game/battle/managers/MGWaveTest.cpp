#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGWave.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// Groups 1 and 2 of ordinary monsters, a Golem and a Bat kind on groups 4 and 5, the boss group 3
// (BossIdNum) and patterns 0 to 2. Group 1 runs every wave, group 2 from wave 3 for two waves every
// 10 waves.
constexpr const char* kWaveTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "MonGroupStart": 3, "MonGroupBasic": 0.5, "MonGroupMax": 10,
              "BossIdNum": 3},
    "AW_1": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
             "Kind": "SlimeGreen", "Race": "Slime"},
    "AW_2": {"_gdeSchema": "AutoWave", "GroupNum": 2, "StartNum": 3, "StreamNum": 2, "Term": 10,
             "Kind": "SlimeThief", "Race": "Slime"},
    "AW_Boss": {"_gdeSchema": "AutoWave", "GroupNum": 3, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                "Kind": "SlimeBlue", "Race": "Slime"},
    "AW_Golem": {"_gdeSchema": "AutoWave", "GroupNum": 4, "StartNum": 1, "StreamNum": 1000, "Term": 0,
                 "Kind": "SlimeBlue", "Race": "Golem"},
    "AW_Bat": {"_gdeSchema": "AutoWave", "GroupNum": 5, "StartNum": 1, "StreamNum": 1000, "Term": 0,
               "Kind": "SlimeThief", "Race": "Bat"},
    "AW_Bad": {"_gdeSchema": "AutoWave", "GroupNum": 1, "StartNum": 1, "StreamNum": 1000, "Term": 0,
               "Kind": "NoSuchMonster", "Race": "Slime"},
    "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [1, 4, 5]},
    "WP_1": {"_gdeSchema": "WavePattern", "PtrnList": [1, 2]},
    "WP_2": {"_gdeSchema": "WavePattern", "PtrnList": [2, 1, 9]}
})";

class MGWaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadTablesFromText(kWaveTables);
        UserData::_myWaveData = {};
        UserItemData::_itemBaseData = {};
        Environments::_WAVE_DELAY_TIME = 3;
        Global::_bDuringStage = false;
    }
    void TearDown() override { DBLoader::Init(); }

    // The wave at index w with the pattern row and groups given, from group-size entry `spawnType`.
    static MGWave build(int w, int pattern, int groups, int spawnType = 1) {
        MGWave wave;
        UserData::_myWaveData.idx = w;
        UserData::_myWaveData.groupPtrnType = pattern;
        UserData::_myWaveData.groupMaxCount = groups;
        UserData::_myWaveData.monSpwanType = spawnType;
        wave.InitAutoWaveData();
        return wave;
    }
    static std::vector<int> counts(const MGWave& wave) {
        std::vector<int> out;
        for (const sGWD& g : wave._waveList) out.push_back(g._Count);
        return out;
    }
    static std::vector<int> groupNums(const MGWave& wave) {
        std::vector<int> out;
        for (const sGWD& g : wave._waveList) out.push_back(g._groupNum);
        return out;
    }
};

TEST_F(MGWaveTest, GroupCountGrowsFromTheStartToTheMaximumAndPatternCycles) {
    struct Case {
        int wave, previousCount, groups, pattern;
    };
    // Wave 16 passes the maximum by the last step; the wave after it is brought back.
    for (const Case& c : {Case{1, 0, 3, 1}, Case{5, 4, 5, 2}, Case{14, 9, 10, 2}, Case{15, 10, 10, 0},
                          Case{16, 9, 11, 1}, Case{17, 11, 10, 2}}) {
        SCOPED_TRACE(c.wave);
        MGWave wave;
        UserData::_myWaveData.idx = c.wave;
        UserData::_myWaveData.groupMaxCount = c.previousCount;
        wave.SetNextWaveGroupNum();
        EXPECT_EQ(UserData::_myWaveData.groupMaxCount, c.groups);
        EXPECT_EQ(UserData::_myWaveData.groupPtrnType, c.pattern);
    }
}

TEST_F(MGWaveTest, RowActivityFollowsStartStreamAndTerm) {
    struct Case {
        int w, start, stream, term;
        bool active;
    };
    for (const Case& c : {Case{3, 3, 2, 10, true}, Case{4, 3, 2, 10, true}, Case{5, 3, 2, 10, false},
                          Case{13, 3, 2, 10, true}, Case{14, 3, 2, 10, true}, Case{15, 3, 2, 10, false},
                          Case{2, 3, 2, 10, false}, Case{7, 7, 0, 0, true}, Case{8, 7, 0, 0, false},
                          Case{30, 3, 2, 0, false}, Case{4, 3, 2, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << " " << c.start << " " << c.stream << " " << c.term);
        EXPECT_EQ(MGWave::isRowActive(c.w, c.start, c.stream, c.term), c.active);
    }
}

TEST_F(MGWaveTest, GroupSizesRunThroughTheListAndGolemAndBatAdvanceIt) {
    // Pattern 0 is [1 Slime, 4 Golem, 5 Bat]: from entry 9 the sizes are 4 (entry 9), Golem 1 (entry 1
    // used up), Bat 8 (entry 2), then 3 (entry 3), and the boss.
    const MGWave wave = build(1, 0, 4, 9);
    EXPECT_EQ(counts(wave), (std::vector<int>{4, 1, 8, 3, 1}));
    EXPECT_EQ(wave._waveList.back()._monType, eMonType::Boss);
    EXPECT_EQ(wave._waveList.back()._kind, ePrefabs::SlimeBlue);
    EXPECT_EQ(UserData::_myWaveData.monSpwanType, 4);
    EXPECT_EQ(wave.monMaxNumInWave, 17);

    // Entry 9 then entry 1 (the wrap), on plain groups.
    const MGWave plain = build(1, 1, 2, 9);
    EXPECT_EQ(counts(plain), (std::vector<int>{4, 5, 1}));
}

TEST_F(MGWaveTest, UnmatchedEntriesTakeMorePassesButNeverMoreThanTheGroupCount) {
    // Pattern 2 is [2, 1, 9]: at wave 1 only group 1 is active, one group a pass.
    const MGWave few = build(1, 2, 3);
    EXPECT_EQ(groupNums(few), (std::vector<int>{1, 1, 1, 3}));
    // At wave 3 group 2 is active too: two groups a pass, the count reached in the second pass.
    const MGWave many = build(3, 2, 3);
    EXPECT_EQ(groupNums(many), (std::vector<int>{2, 1, 2, 3}));
    // No active kind for any entry: no group, no boss, nothing to kill.
    loadTablesFromText(R"({"Extra": {"_gdeSchema": "ExtraValue", "BossIdNum": 3},
        "WP_0": {"_gdeSchema": "WavePattern", "PtrnList": [7]}})");
    const MGWave none = build(1, 0, 5);
    EXPECT_TRUE(none._waveList.empty());
    EXPECT_EQ(none.monMaxNumInWave, 0);
}

TEST_F(MGWaveTest, WaveBarRunsTheGroupsIntervalsPlusOneSecond) {
    const MGWave wave = build(1, 1, 5);  // five groups and the boss
    ASSERT_EQ(wave._waveList.size(), 6u);
    EXPECT_FLOAT_EQ(wave.remainWaveMaxTime, 19.0f);
    UserItemData::_itemBaseData._itemWaveSpawPercent = 0.5f;
    EXPECT_FLOAT_EQ(build(1, 1, 5).remainWaveMaxTime, 10.0f);
}

TEST_F(MGWaveTest, BadSavedValuesAndRowsAreReadSafely) {
    // A group-size entry of 12 reads as 3, an index of 0 as 1, the unknown kind is skipped.
    const MGWave wave = build(0, 1, 2, 12);
    EXPECT_EQ(counts(wave), (std::vector<int>{3, 4, 1}));
    for (const sGWD& kind : wave._monKindList) EXPECT_NE(kind._race, "");
    EXPECT_EQ(wave._monKindList.size(), 4u);
    // A pattern row the table does not have.
    const MGWave missing = build(1, 7, 3);
    EXPECT_TRUE(missing._waveList.empty());
    EXPECT_FLOAT_EQ(missing.remainWaveMaxTime, 1.0f);
}

}  // namespace
