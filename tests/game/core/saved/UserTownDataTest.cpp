/*
 * Checks the town's upgrade lines, a dictionary from line name to level that is kept in memory and
 * in the store under _upgradeData. Init loads it, limits one line and derives the WP maximum;
 * reading a line can itself change the store, and setting one saves it and tells the listeners
 * concerned. TownFixture's listeners record their calls in calls_, so the tests can compare which
 * notices were sent and in what order. The rest covers the values read from those lines, such as
 * attack bonuses, minion unlocks and worker places, and the time of leaving.
 */
#include "core/saved/UserTownData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/Environments.h"
#include "core/registry/GlobalEnum.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/tables/DBLoader.h"
#include "tests/game/town/TownFixture.h"

using platform::Vector3;
using platform::serial::NetDictionary;
using platform::store::PlayerPrefs;

namespace {

using Lines = NetDictionary<std::string, int32_t>;

// The attack lines with a per-level bonus that tells them apart.
constexpr const char* kAttackRows = R"({
    "b4": {"_gdeSchema": "Bldg", "Index": 204, "IndexName": "bldg_barrack_04", "UpgradeVal": 0.04},
    "b5": {"_gdeSchema": "Bldg", "Index": 205, "IndexName": "bldg_barrack_05", "UpgradeVal": 0.05},
    "b6": {"_gdeSchema": "Bldg", "Index": 206, "IndexName": "bldg_barrack_06", "UpgradeVal": 0.06},
    "b7": {"_gdeSchema": "Bldg", "Index": 207, "IndexName": "bldg_barrack_07", "UpgradeVal": 0.07},
    "f1": {"_gdeSchema": "Bldg", "Index": 301, "IndexName": "bldg_forge_01", "UpgradeVal": 0.11},
    "f2": {"_gdeSchema": "Bldg", "Index": 302, "IndexName": "bldg_forge_02", "UpgradeVal": 0.12},
    "f3": {"_gdeSchema": "Bldg", "Index": 303, "IndexName": "bldg_forge_03", "UpgradeVal": 0.13},
    "f4": {"_gdeSchema": "Bldg", "Index": 304, "IndexName": "bldg_forge_04", "UpgradeVal": 0.14},
    "f5": {"_gdeSchema": "Bldg", "Index": 305, "IndexName": "bldg_forge_05", "UpgradeVal": 0.15}
})";

class UserTownDataTest : public TownFixture {
protected:
    // Decodes the store anew on each call, so comparing it with _upgradeData shows whether a
    // change was saved or only made in memory.
    static Lines stored() { return PlayerPrefEx::getDic<std::string, int32_t>("_upgradeData"); }
    // Replaces the whole dictionary, so lines left out of the argument are gone. The loaded copy
    // does not change until Init runs.
    static void store(const std::vector<std::pair<std::string, int>>& levels) {
        Lines lines;
        for (const auto& [name, level] : levels) lines.Set(name, level);
        PlayerPrefEx::setDic("_upgradeData", lines);
    }
};

TEST_F(UserTownDataTest, InitLoadsTheTownStateAndCutsTheReturnStoneLine) {
    PlayerPrefs::SetInt("_uiActive", 1);
    PlayerPrefs::SetInt("_outUnixTime", 1700000000);
    store({{"bldg_lab_01", 15}, {"bldg_forge_01", 12}, {"bldg_manatree_03", 4}});
    // Cleared so that the value checked after Init can only have been set by Init.
    Environments::_maxWP = 0;

    UserTownData::Init();

    EXPECT_EQ(UserTownData::_uiActive, 1);
    EXPECT_EQ(UserTownData::_outUnixTime, 1700000000);
    // Read after Init, so it already contains the limited level; being equal to the loaded copy
    // proves that the cut was saved.
    const Lines expected = stored();
    EXPECT_EQ(UserTownData::_upgradeData, expected);
    // Only the Return stone line is cut at start-up; a forge line is cut when read.
    EXPECT_EQ(*expected.Find("bldg_lab_01"), 10);
    EXPECT_EQ(*expected.Find("bldg_forge_01"), 12);
    // The base maximum of 10 plus one for each level: 10 + 4 = 14.
    EXPECT_EQ(Environments::_maxWP, 14.0f) << "the WP maximum follows the stored mana-max line";
    // Loading is silent. Listeners are told about levels being set, not about levels found in the
    // store.
    EXPECT_TRUE(calls_.empty());
}

TEST_F(UserTownDataTest, InitOnAFreshStoreStartsEmptyAndKeepsALowReturnStoneLine) {
    UserTownData::Init();
    EXPECT_EQ(UserTownData::_uiActive, 0);
    // The count is asserted first because Find gives a pointer, which is dereferenced on the next
    // line.
    EXPECT_EQ(UserTownData::_outUnixTime, 0);
    // Only the mana-max line, which the WP maximum reads (and so stores at 0).
    ASSERT_EQ(UserTownData::_upgradeData.Count(), 1);
    EXPECT_EQ(*UserTownData::_upgradeData.Find("bldg_manatree_03"), 0);
    EXPECT_EQ(stored(), UserTownData::_upgradeData);

    // Level 10 is the limit itself and has to stay; only higher levels are cut.
    store({{"bldg_lab_01", 10}});
    UserTownData::Init();
    EXPECT_EQ(*UserTownData::_upgradeData.Find("bldg_lab_01"), 10);
}

// Reading has two side effects that reach the store: a missing line is created at level 0, as for
// bldg_guild_05, and a forge line above 10 is cut to 10. Other lines have no such limit, so
// bldg_barrack_04 keeps its 12.
TEST_F(UserTownDataTest, ReadingALineStoresMissingLinesAndCutsForgeLines) {
    store({{"bldg_forge_03", 12}, {"bldg_forge_04", 10}, {"bldg_barrack_04", 12}, {"bldg_lab_02", 3}});
    UserTownData::Init();
    struct Case {
        const char* line;
        int level;
    };
    const Case cases[] = {
        {"bldg_forge_03", 10}, {"bldg_forge_04", 10}, {"bldg_barrack_04", 12},
        {"bldg_lab_02", 3},    {"bldg_guild_05", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserTownData::GetUpgradeCnt(c.line), c.level) << c.line;
        EXPECT_EQ(*stored().Find(c.line), c.level) << c.line;
    }
    EXPECT_EQ(stored(), UserTownData::_upgradeData);
}

TEST_F(UserTownDataTest, SettingALineTellsWhoeverUsesIt) {
    struct Case {
        const char* line;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"bldg_workerhut_02", {"workersChanged"}},
        {"bldg_manatree_03", {}},
        {"bldg_manatree_01", {}},
        {"bldg_lab_05", {"enhancePriceChanged"}},
        {"bldg_barrack_01", {"minionsUnlocked", "barrackChanged"}},
        {"bldg_barrack_03", {"minionsUnlocked", "barrackChanged"}},
        {"bldg_barrack_04", {"minionLevelUp 1301", "barrackChanged"}},
        {"bldg_barrack_05", {"minionLevelUp 1300", "footManSkinChanged", "barrackChanged"}},
        {"bldg_barrack_06", {"minionLevelUp 1333", "barrackChanged"}},
        {"bldg_barrack_07", {"minionLevelUp 1334", "barrackChanged"}},
        {"bldg_forge_01", {}},
    };
    for (const Case& c : cases) {
        // Drops the calls of the previous row, which would otherwise be counted again.
        calls_.clear();
        UserTownData::SetUpgradeCnt(c.line, 2);
        EXPECT_EQ(calls_, c.calls) << c.line;
        EXPECT_EQ(*stored().Find(c.line), 2) << c.line;
    }
    calls_.clear();
    // Goes through its own setter: it saves the level like SetUpgradeCnt but sends
    // heroAttackMaxChanged, whereas setting a forge line through SetUpgradeCnt sends nothing.
    UserTownData::SetHeroAttackMaxCnt("bldg_forge_02", 4);
    EXPECT_EQ(calls_, std::vector<std::string>{"heroAttackMaxChanged"});
    EXPECT_EQ(*stored().Find("bldg_forge_02"), 4);
}

TEST_F(UserTownDataTest, BarrackLinesReachOnlyTheListenersStillThere) {
    tokens_.clear();
    listen(UserTownData::notices().barrackChanged, "barrackChanged");
    UserTownData::SetUpgradeCnt("bldg_barrack_05", 1);
    EXPECT_EQ(calls_, std::vector<std::string>{"barrackChanged"});
    EXPECT_EQ(*stored().Find("bldg_barrack_05"), 1);
}

TEST_F(UserTownDataTest, TheManaMaxLineRaisesTheWpMaximumAtOnce) {
    Environments::_maxWP = 0;
    UserTownData::Init();
    EXPECT_EQ(Environments::_maxWP, 10.0f);
    for (int level = 1; level <= 3; ++level) {
        UserTownData::SetUpgradeCnt("bldg_manatree_03", level);
        // The maximum follows each change without another Init. It is computed from the level, 10
        // + 3 = 13 at the end; adding each new level to the previous maximum would give 16.
        EXPECT_EQ(Environments::_maxWP, 10.0f + static_cast<float>(level));
    }
}

// Kind 1301 is available from the start, and 1300, 1333 and 1334 need barrack lines. The other two
// kinds are not barrack minions and stay false whatever is bought. The three lines are bought
// together, so this does not show which line unlocks which kind.
TEST_F(UserTownDataTest, MinionUnlocksFollowTheFirstThreeBarrackLines) {
    struct Case {
        int kind;
        bool before;  // no barrack line bought
        bool after;   // lines 01 to 03 bought
    };
    const Case cases[] = {{1301, true, true},  {1300, false, true},  {1333, false, true},
                          {1334, false, true}, {1500, false, false}, {1100, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UserTownData::GetBarrackUnitCheck(kind(c.kind)), c.before) << c.kind;
    for (const char* line : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"})
        UserTownData::SetUpgradeCnt(line, 1);
    for (const Case& c : cases) EXPECT_EQ(UserTownData::GetBarrackUnitCheck(kind(c.kind)), c.after) << c.kind;
}

TEST_F(UserTownDataTest, EachKindReadsItsOwnAttackLine) {
    // Replaces the fixture's rows, so the bonuses expected below are those of kAttackRows.
    loadTablesFromText(kAttackRows);
    struct Case {
        int kind;
        const char* line;  // null: the kind has none
        float value;
    };
    // FrostMage's line has no row here: its level still counts, its bonus is 0.
    const Case cases[] = {
        {1300, "bldg_barrack_05", 0.05f},
        {1301, "bldg_barrack_04", 0.04f},
        {1333, "bldg_barrack_06", 0.06f},
        {1334, "bldg_barrack_07", 0.07f},
        {1500, "bldg_forge_01", 0.11f},
        {1501, "bldg_forge_02", 0.12f},
        {1502, "bldg_forge_05", 0.15f},
        {1504, "bldg_forge_04", 0.14f},
        {1505, "bldg_forge_03", 0.13f},
        {1506, "bldg_forge_06", 0.0f},
        {1503, nullptr, 0.0f},
        {1507, nullptr, 0.0f},
        {1100, nullptr, 0.0f},
    };
    // The ten kinds that have a line get levels 1 to 10, so a kind reading another's line is
    // noticed. Ten is also the highest level a forge line keeps when read, which leaves no room
    // for a further forge row at the end of the table.
    int level = 1;
    for (const Case& c : cases)
        if (c.line) UserTownData::SetUpgradeCnt(c.line, level++);
    // Restarted so that the second loop counts in step with the first; both must go through the
    // rows in the same order.
    level = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(UserTownData::GetBaseAttackCnt(kind(c.kind)), c.line ? level++ : 0) << c.kind;
        // The value is the bonus for one level as given in the row, not multiplied by the level:
        // kind 1301 is at level 2 and still reads 0.04.
        EXPECT_EQ(UserTownData::GetBaseAttackValue(kind(c.kind)), c.value) << c.kind;
    }
}

TEST_F(UserTownDataTest, NamedLineReaders) {
    // Each line has a different level, so a reader that looks up the wrong line returns a wrong
    // number.
    store({{"bldg_manatree_01", 1}, {"bldg_manatree_02", 2}, {"bldg_manatree_03", 3}, {"bldg_lab_01", 4}});
    UserTownData::Init();
    EXPECT_EQ(UserTownData::GetManaSpeedUpgradeCnt(), 1);
    EXPECT_EQ(UserTownData::GetManaHaveUpgradeCnt(), 2);
    EXPECT_EQ(UserTownData::GetManaMaxUpgradeCnt(), 3);
    EXPECT_EQ(UserTownData::GetRetunStonePlusUpgradeCnt(), 4);
}

// Worker places exist only after Init; before that the lookup gives the zero vector. Each line
// then has five places, indexes 0 to 4, which do not depend on how many workers were bought: the
// jewel line has one worker and still answers for index 4. Indexes outside the range and unknown
// lines give the zero vector, so a caller cannot tell them from a place at the origin.
TEST_F(UserTownDataTest, WorkersByKindAndTheirPlaces) {
    store({{"bldg_workerhut_01", 1}, {"bldg_workerhut_02", 2}, {"bldg_workerhut_03", 3}});
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut_01", 0), Vector3{}) << "placed by Init";
    UserTownData::Init();

    struct Case {
        eWorkerType type;
        const char* line;
        int workers;
        Vector3 first, last;
    };
    const Case cases[] = {
        {eWorkerType::JewelWorker, "bldg_workerhut_01", 1, {-36.95f, 7.26f, -2.5f}, {-38.17f, 5.68f, -2.5f}},
        {eWorkerType::GoldWorker, "bldg_workerhut_02", 2, {-40.94f, 4.43f, -2.5f}, {-38.88f, 2.99f, -2.5f}},
        {eWorkerType::WoodWorker, "bldg_workerhut_03", 3, {-38.83f, 0.92f, 2.5f}, {-40.28f, -1.66f, -2.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserTownData::GetWorkerUpgradeCnt(c.type), c.workers) << c.line;
        EXPECT_EQ(UserTownData::GetWorkerPos(c.line, 0), c.first) << c.line;
        EXPECT_EQ(UserTownData::GetWorkerPos(c.line, 4), c.last) << c.line;
        EXPECT_EQ(UserTownData::GetWorkerPos(c.line, 5), Vector3{}) << c.line;
        EXPECT_EQ(UserTownData::GetWorkerPos(c.line, -1), Vector3{}) << c.line;
    }
    EXPECT_EQ(UserTownData::GetWorkerPos("bldg_workerhut", 0), Vector3{});
    EXPECT_EQ(UserTownData::GetWorkerPos("", 0), Vector3{});

    // Kinds without a worker line read 0 and store nothing (the fourth line is the mana-max line
    // Init reads).
    EXPECT_EQ(UserTownData::GetWorkerUpgradeCnt(eWorkerType::None), 0);
    EXPECT_EQ(UserTownData::GetWorkerUpgradeCnt(eWorkerType::Enhance), 0);
    // Three worker lines were stored and Init added the mana-max line. A fifth entry would mean
    // that asking for a kind without a line had created one.
    EXPECT_EQ(stored().Count(), 4);
}

// Both the field and the store are updated by the one call. Passing 0 overwrites the earlier time
// and is not ignored.
TEST_F(UserTownDataTest, SetOutTimeStoresTheLeavingTime) {
    UserTownData::SetOutTime(1700000123);
    EXPECT_EQ(UserTownData::_outUnixTime, 1700000123);
    EXPECT_EQ(PlayerPrefs::GetInt("_outUnixTime"), 1700000123);
    UserTownData::SetOutTime(0);
    EXPECT_EQ(PlayerPrefs::GetInt("_outUnixTime"), 0);
}

// The two conversions must stay inverse to each other, since worker counts are asked for by kind
// but stored by line name.
TEST(GlobalEnum, WorkerLinesAndKindsConvertBothWays) {
    struct Case {
        eWorkerType type;
        const char* line;
    };
    const Case cases[] = {{eWorkerType::JewelWorker, "bldg_workerhut_01"},
                          {eWorkerType::GoldWorker, "bldg_workerhut_02"},
                          {eWorkerType::WoodWorker, "bldg_workerhut_03"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GlobalEnum::ReplaceWorkerType(c.line), c.type) << c.line;
        EXPECT_EQ(GlobalEnum::ReplaceWorkerString(c.type), c.line) << c.line;
    }
    // The name has to match exactly: a shorter name, a number past 03 and the same name in
    // capitals all give None.
    for (const char* other : {"", "bldg_workerhut", "bldg_workerhut_04", "BLDG_WORKERHUT_01"})
        EXPECT_EQ(GlobalEnum::ReplaceWorkerType(other), eWorkerType::None) << other;
    EXPECT_EQ(GlobalEnum::ReplaceWorkerString(eWorkerType::None), "");
    EXPECT_EQ(GlobalEnum::ReplaceWorkerString(eWorkerType::Enhance), "");
}

}  // namespace
