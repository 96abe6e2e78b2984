/*
 * Checks the price and time rules of a building record against worked numbers. A record takes its
 * base values from a table row, and its getters grow them by the row's factors according to the
 * record's level, with special rules for first builds, maximum levels, instant building and the
 * guild. Most tests use a small table written below, and the last one reads the shipped data when
 * it is present. Heroes, resources and the instant switch live in static user data, which the
 * tests set before asking for a price.
 */
#include "core/saved/Bldg.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"
#include "tests/game/town/TownFixture.h"

using platform::serial::NetDictionary;
using platform::store::PlayerPrefs;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// A line without maximum whose growth factors give round worked values, one whose products
// end in a half where the rounding keeps them, the worker hut and its
// two first lines, a building with a maximum of 3, the guild and a guild line, and Reward row 0
// with the guild's factor and addend.
constexpr const char* kRows = R"({
    "test_line": {"_gdeSchema": "Bldg", "Index": 900, "IndexName": "bldg_test_01", "Type": "upgrade",
        "UpgradeCnt": -1, "Time": 60, "NeedGold": 100, "NeedWood": 5, "NeedJewel": 5, "NeedStone": 30,
        "MagnifyTime": 1.5, "MagnifyGold": 1.5, "MagnifyRes": 1.3},
    "halves": {"_gdeSchema": "Bldg", "Index": 901, "IndexName": "bldg_test_02", "Type": "upgrade",
        "UpgradeCnt": -1, "NeedGold": 15, "NeedWood": 11, "NeedJewel": 11,
        "MagnifyTime": 1.0, "MagnifyGold": 1.375, "MagnifyRes": 1.25},
    "bldg_workerhut": {"_gdeSchema": "Bldg", "Index": 1, "IndexName": "bldg_workerhut", "Type": "bldg",
        "UpgradeCnt": 5, "Time": 120, "NeedGold": 1000, "NeedWood": 20, "NeedJewel": 20,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "bldg_workerhut_01": {"_gdeSchema": "Bldg", "Index": 101, "IndexName": "bldg_workerhut_01",
        "UpgradeCnt": 5, "Time": 120, "NeedGold": 1500, "NeedWood": 10, "NeedJewel": 10,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "bldg_workerhut_02": {"_gdeSchema": "Bldg", "Index": 102, "IndexName": "bldg_workerhut_02",
        "UpgradeCnt": 5, "Time": 240, "NeedGold": 3000, "NeedWood": 20, "NeedJewel": 20,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "capped": {"_gdeSchema": "Bldg", "Index": 2, "IndexName": "bldg_barrack", "Type": "bldg",
        "UpgradeCnt": 3, "Time": 300, "NeedGold": 3000, "NeedWood": 50, "NeedJewel": 40, "NeedStone": 7,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "bldg_guild": {"_gdeSchema": "Bldg", "Index": 4, "IndexName": "bldg_guild", "Type": "bldg",
        "UpgradeCnt": 1, "Time": 600, "NeedGold": 8000, "NeedWood": 120, "NeedJewel": 120,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "bldg_guild_03": {"_gdeSchema": "Bldg", "Index": 403, "IndexName": "bldg_guild_03",
        "UpgradeCnt": -1, "Time": 360, "NeedGold": 0, "NeedWood": 30, "NeedJewel": 30,
        "MagnifyTime": 1.3, "MagnifyGold": 1.45, "MagnifyRes": 1.35},
    "Reward": {"_gdeSchema": "Reward", "HerosVal": [2000, 1000]}
})";

// One step's gold, wood, jewels and seconds.
struct Step {
    int gold, wood, jewel, time;
    // Comparing all four values together lets one check cover a whole step.
    bool operator==(const Step&) const = default;
};

// The test library prints a failed comparison through this operator, which has to sit in the
// namespace of Step to be found.
std::ostream& operator<<(std::ostream& os, const Step& s) {
    return os << "gold " << s.gold << ", wood " << s.wood << ", jewel " << s.jewel << ", time " << s.time;
}

// The town fixture sets up first and the small table is loaded after it, so the rows above are the
// ones in force during the tests.
class BldgTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        loadTablesFromText(kRows);
    }

    // Makes a record at the given level. The number must have a row in the table, because the
    // pointer is dereferenced unchecked. The level is assigned separately since CopyData does not
    // set it.
    static Bldg record(int bldgNo, int level) {
        Bldg bldg;
        bldg.CopyData(*DBLoader::GetBldgData(bldgNo));
        bldg._upgradeCnt = level;
        return bldg;
    }

    // Takes the record by value because asking for a price can write to it, as GetNeedGold does
    // with _needGold. The caller's record stays as it was.
    static Step priceOf(Bldg bldg) {
        return {bldg.GetNeedGold(), bldg.GetNeedWood(), bldg.GetNeedJewel(), bldg.GetNeedTime()};
    }
};

TEST_F(BldgTest, CostsAndTimeGrowPerLevelFromTheBaseValues) {
    struct Case {
        int level;
        Step expected;
    };
    // Gold rounds to 2 decimals once above 9 (759.375 -> 759.38); wood and jewels stay unrounded
    // while at most 9 and round to 1 decimal from 10.985 on; the first build and the first
    // upgrade take the same time.
    const Case cases[] = {
        {0, {100, 5, 5, 90}},    {1, {150, 6, 6, 90}},    {2, {225, 8, 8, 135}},    {3, {337, 10, 10, 202}},
        {4, {506, 14, 14, 303}}, {5, {759, 18, 18, 454}}, {6, {1139, 24, 24, 681}},
    };
    for (const Case& c : cases) EXPECT_EQ(priceOf(record(900, c.level)), c.expected) << "level " << c.level;
}

TEST_F(BldgTest, RoundedHalvesGoAwayFromZero) {
    // Gold 15 x 1.375 = 20.625 keeps 20.63 (not 20.62); wood 11 x 1.25 x 1.25 = 17.25 keeps 17.3
    // (not 17.2). Halves to even would cost 38 gold at level 3 and 26 wood at level 4.
    EXPECT_EQ(priceOf(record(901, 3)), (Step{39, 21, 21, 0}));
    // Gold at level 3 is 39.00875 and is kept as 39.01, and 39.01 x 1.375 = 53.64 costs 53. Wood
    // goes from 21.625 to 21.6, and 21.6 x 1.25 = 27.
    EXPECT_EQ(priceOf(record(901, 4)), (Step{53, 27, 27, 0}));
}

TEST_F(BldgTest, FirstStepsMaximumAndInstantBuild) {
    struct Case {
        const char* what;
        int bldgNo;
        int level;
        int instant;
        Step expected;
    };
    // The hut's first build and the gold worker's first step are free, the former taking 3 seconds
    // even with instant building on. Level 2 of 3 still has a price: 3000 x 1.45 x 1.45 = 6307.5
    // gives 6307 gold, and a level equal to the maximum or above it gives zeros. Its time is 506
    // because 390 x 1.3 falls just under 507 in single precision.
    const Case cases[] = {
        {"worker hut first build", 1, 0, 0, {0, 0, 0, 3}},
        {"worker hut first build, instant on", 1, 0, 1, {0, 0, 0, 3}},
        {"worker hut level 1", 1, 1, 0, {1450, 27, 27, 156}},
        {"gold worker first step", 102, 0, 0, {0, 0, 0, 0}},
        {"gold worker level 1", 102, 1, 0, {4350, 27, 27, 312}},
        {"jewel worker first step is priced", 101, 0, 0, {1500, 10, 10, 156}},
        {"instant build: no time, same costs", 101, 0, 1, {1500, 10, 10, 0}},
        {"below the maximum", 2, 2, 0, {6307, 91, 72, 506}},
        {"at the maximum", 2, 3, 0, {0, 0, 0, 0}},
        {"beyond the maximum", 2, 9, 0, {0, 0, 0, 0}},
        {"no maximum", 900, 30, 0, {19175192, 13154, 13154, 11451105}},
    };
    for (const Case& c : cases) {
        // The switch is static, so it is written for each case, including the cases that need it
        // off.
        UserData::_buildInstantly = c.instant;
        EXPECT_EQ(priceOf(record(c.bldgNo, c.level)), c.expected) << c.what;
    }
}

TEST_F(BldgTest, GrowthSaturatesInsteadOfOverflowing) {
    // Without a maximum the growth leaves the int range; a cost that wrapped would be a gain.
    for (const int level : {100, kMaxInt}) {
        EXPECT_EQ(priceOf(record(900, level)), (Step{kMaxInt, kMaxInt, kMaxInt, kMaxInt}))
            << "level " << level;
    }
}

// The price is the addend plus the factor times the cube of the owned heroes, with both numbers
// from Reward row 0: two heroes give 1000 + 2000 x 8 = 17000. The gold in the building's own row,
// 8000 or 0, plays no part.
TEST_F(BldgTest, GuildGoldFollowsTheCubeOfOwnedHeroes) {
    NetDictionary<ePrefabs, HeroData>& heroes = UserData::_myHeroData;
    auto addHero = [&heroes](int kind, bool owned) {
        HeroData hero(static_cast<ePrefabs>(kind));
        hero._bOwned = owned;
        heroes.Set(static_cast<ePrefabs>(kind), hero);
    };
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> heroes;
        int gold;
    };
    // Heroes are counted by kind from 1500 on, as many kinds as the map has entries.
    const Case cases[] = {
        {"no heroes", {}, 1000},
        {"one owned", {{1500, true}}, 3000},
        {"two owned, one not", {{1500, true}, {1501, false}, {1502, true}}, 17000},
        {"an owned kind beyond the count", {{1500, true}, {1507, true}}, 3000},
    };
    for (const Case& c : cases) {
        // The hero map is static, and its size sets how many kinds are looked at, so leftovers
        // from the previous case would change the result.
        heroes.Clear();
        for (const auto& [kind, owned] : c.heroes) addHero(kind, owned);
        for (const int bldgNo : {4, 403}) {
            Bldg bldg = record(bldgNo, 0);
            EXPECT_EQ(bldg.GetNeedGold(), c.gold) << c.what << ", building " << bldgNo;
            // Asking for the price also stores it in the record, so the field must hold the
            // computed gold and not the value copied from the row.
            EXPECT_EQ(bldg._needGold, c.gold) << c.what << ", building " << bldgNo;
        }
    }
}

// Stones do not grow with the level: the row's 7 applies at level 0, and from level 1 on nothing
// is asked.
TEST_F(BldgTest, StonesAreNeededForTheFirstBuildOnly) {
    EXPECT_EQ(record(2, 0).GetNeedStone(), 7);
    EXPECT_EQ(record(2, 1).GetNeedStone(), 0);
    EXPECT_EQ(record(2, 3).GetNeedStone(), 0);
}

TEST_F(BldgTest, CopyDataKeepsPlaceTimersAndLevelAndRulesReadTheRowByNumber) {
    Bldg bldg;
    // Pins the values of a fresh record, among them slot -1 for no place and prices that do not
    // come from a row.
    EXPECT_EQ(bldg, (Bldg{0, std::nullopt, -1, 60, 99999, 1999, 1999, 0, 0, 0}));
    bldg._slotNo = 4;
    bldg._startTime = 1000;
    bldg._endTime = 2000;
    bldg._upgradeCnt = 2;
    bldg.CopyData(*DBLoader::GetBldgData(900));
    // The number, the name and the base values now come from row 900, while slot 4, both timers
    // and level 2 are still the ones set before the copy.
    EXPECT_EQ(bldg, (Bldg{900, "bldg_test_01", 4, 60, 100, 5, 5, 1000, 2000, 2}));

    // The name is only a label: the worker hut's number prices the free first build.
    Bldg named = record(900, 0);
    named._bldgIndexName = "bldg_test_01";
    named._bldgNo = 1;
    EXPECT_EQ(named.GetBldgData()->IndexName(), "bldg_workerhut");
    EXPECT_EQ(named.GetNeedTime(), 3);
}

TEST_F(BldgTest, ARecordWithoutRowHasNothingToPrice) {
    Bldg bldg;
    bldg._bldgNo = 55;
    EXPECT_EQ(bldg.GetBldgData(), nullptr);
    // Without a row the prices are zero, even though the fresh record's own gold field holds
    // 99999.
    EXPECT_EQ(priceOf(bldg), (Step{0, 0, 0, 0}));
    EXPECT_EQ(bldg.GetNeedStone(), 0);
}

TEST_F(BldgTest, UpdateUserDataChargesGoldWoodAndJewelsButNoStones) {
    UserData::_myRealGold = 10000;
    UserData::_myWood = 100;
    UserData::_myJewel = 100;
    UserData::_myRealEnhanceStone = 50;
    // At level 1 the building costs 3000 x 1.45 = 4350 gold, 50 x 1.35 = 67.5 cut to 67 wood, and
    // 40 x 1.35 = 54 jewels.
    Bldg bldg = record(2, 1);
    bldg.UpdateUserData();
    EXPECT_EQ(UserData::_myRealGold, 10000 - 4350);
    EXPECT_EQ(UserData::_myWood, 100 - 67);
    EXPECT_EQ(UserData::_myJewel, 100 - 54);
    EXPECT_EQ(UserData::_myRealEnhanceStone, 50);
    // The charge must reach the stored preferences as well as the static fields. Gold is stored as
    // text, wood and jewels as integers. The stones were not touched, so no key may appear for
    // them.
    EXPECT_EQ(PlayerPrefs::GetString("_myRealGold"), "5650");
    EXPECT_EQ(PlayerPrefs::GetInt("_myWood"), 33);
    EXPECT_EQ(PlayerPrefs::GetInt("_myJewel"), 46);
    EXPECT_FALSE(PlayerPrefs::HasKey("_myRealEnhanceStone"));
}

// The town's rows in the shipped data: names, building kinds and tabs as the town expects
// them, and the town hall's first upgrade.
TEST(BldgShippedData, TownRowsArePresentAndPriced) {
    const std::filesystem::path root = shippedAssetsDir();
    // The shipped data may be absent where the tests run. In that case the test is skipped and
    // does not fail.
    if (!std::filesystem::exists(root / "gde_data.json")) GTEST_SKIP() << "no game data under " << root;
    platform::TableReader reader(root);
    DBLoader::Init();
    reader.Load("gde_data");
    DBLoader::Load(reader);

    struct Group {
        const char* bldgType;
        int lines;
    };
    // The number says how many upgrade lines a building has, and 0 means that just the building's
    // own row is looked up.
    const Group groups[] = {{"townhall", 0}, {"workerhut", 3}, {"barrack", 7},  {"forge", 7},
                            {"guild", 7},    {"lab", 5},       {"manatree", 3}, {"storage", 0}};
    for (const Group& g : groups) {
        const std::string building = std::string("bldg_") + g.bldgType;
        const GDEBldgData* row = DBLoader::GetBldgData(std::string_view(building));
        ASSERT_NE(row, nullptr) << building;
        EXPECT_EQ(row->BldgType(), g.bldgType);
        EXPECT_EQ(row->Type(), "bldg");
        for (int i = 1; i <= g.lines; ++i) {
            // Line names carry a two-digit number starting at 01, so the third line of the forge
            // is bldg_forge_03.
            const std::string line = fmt::format("{}_{:02}", building, i);
            const GDEBldgData* lineRow = DBLoader::GetBldgData(std::string_view(line));
            ASSERT_NE(lineRow, nullptr) << line;
            EXPECT_EQ(lineRow->BldgType(), g.bldgType) << line;
            EXPECT_TRUE(lineRow->Type() == "upgrade" || lineRow->Type() == "upgrade2") << line;
        }
    }
    EXPECT_EQ(DBLoader::GetBldgData(0)->IndexName(), "bldg_townhall");
    EXPECT_EQ(DBLoader::GetBldgData(5)->IndexName(), "bldg_storage");

    Bldg hall;
    hall.CopyData(*DBLoader::GetBldgData(0));
    // A fresh record is at level 0, so the level is set to 1 to get the price of the first upgrade
    // and not that of the first build.
    hall._upgradeCnt = 1;
    EXPECT_EQ(hall.GetNeedGold(), 7250);
    EXPECT_EQ(hall.GetNeedWood(), 135);
    EXPECT_EQ(hall.GetNeedJewel(), 135);
    EXPECT_EQ(hall.GetNeedTime(), 780);
}

}  // namespace
