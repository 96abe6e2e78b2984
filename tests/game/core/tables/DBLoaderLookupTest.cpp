/*
 * Pins down what each DBLoader lookup returns for a hit, a miss and the edges between them. Most
 * tests load the two-resource fixture into the static tables and compare row keys instead of whole
 * rows, so a failure shows which row was picked. Tables of cases pair a lookup with its expected
 * key, and keyOf turns a missing row into a printable text. The tests for thresholds and address
 * stability load their data in their own way, because they need special rows or a look at the
 * tables between two loads.
 */
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEAbiltiesData.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDEBossBoxData.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDEEquipmentData.h"
#include "core/tables/GDEGemBoxData.h"
#include "core/tables/GDEGemData.h"
#include "core/tables/GDEInfinityRewardData.h"
#include "core/tables/GDEItemBoxData.h"
#include "core/tables/GDEItemData.h"
#include "core/tables/GDEOptionsData.h"
#include "core/tables/GDEPrefixData.h"
#include "core/tables/GDEShopData.h"
#include "core/tables/GDESkillData.h"
#include "core/tables/GDESkinShopData.h"
#include "core/tables/GDEStageData.h"
#include "core/tables/GDESuffixData.h"
#include "core/tables/GDETalentsData.h"
#include "core/tables/GDEUpgradeData.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

struct LookupCase {
    const char* lookup;
    // Held as a callable so that the lookup runs inside expectAll, and its result can be compared
    // as text even when no row is found.
    std::function<std::string()> found;  // key of the row found, "(null)" on a miss
    const char* expected;
};

// Uses EXPECT, so one wrong lookup does not hide the results of those after it. The label is
// printed because the compared keys alone would not tell which call failed.
void expectAll(const std::vector<LookupCase>& cases) {
    for (const LookupCase& c : cases) EXPECT_EQ(c.found(), c.expected) << c.lookup;
}

TEST(DBLoaderLookup, FirstMatchWinsAndTheFirstResourceComesFirst) {
    loadTableFixture();
    // Every key below also has a row in gde_relic_data; that row must never be found.
    expectAll({
        {"GetAbilData(1)", [] { return keyOf(DBLoader::GetAbilData(1)); }, "a1"},
        {"GetOptionData(301)", [] { return keyOf(DBLoader::GetOptionData(301)); }, "o301"},
        {"GetPrefixData(101)", [] { return keyOf(DBLoader::GetPrefixData(101)); }, "p101"},
        {"GetSuffixData(201)", [] { return keyOf(DBLoader::GetSuffixData(201)); }, "s201"},
        {"GetItemBoxData(11)", [] { return keyOf(DBLoader::GetItemBoxData(11)); }, "b11"},
        {"GetItemData(10001)", [] { return keyOf(DBLoader::GetItemData(10001)); }, "i0"},
        {"GetEquipmentData(10001)", [] { return keyOf(DBLoader::GetEquipmentData(10001)); }, "e10001"},
        {"GetGemData(50001)", [] { return keyOf(DBLoader::GetGemData(50001)); }, "g50001"},
        {"GetShopData(2)", [] { return keyOf(DBLoader::GetShopData(2)); }, "Goods_2"},
        {"GetShopData(\"Energy\")", [] { return keyOf(DBLoader::GetShopData("Energy")); }, "Goods_3"},
        {"GetSkinData(1000)", [] { return keyOf(DBLoader::GetSkinData(1000)); }, "SKIN1"},
        {"GetBldgData(\"bldg_townhall\")", [] { return keyOf(DBLoader::GetBldgData("bldg_townhall")); },
         "bldg_townhall"},
        {"GetBldgData(1)", [] { return keyOf(DBLoader::GetBldgData(1)); }, "bldg_townhall"},
        {"GetCharacterBasicData(\"Bowman\")", [] { return keyOf(DBLoader::GetCharacterBasicData("Bowman")); },
         "Base_B1"},
        {"GetSkillData(\"SKILL_1\")", [] { return keyOf(DBLoader::GetSkillData("SKILL_1")); }, "SKILL_1"},
        {"GetTalentsData(\"TALENTS_1\")", [] { return keyOf(DBLoader::GetTalentsData("TALENTS_1")); },
         "TALENTS_1"},
        {"GetTalentsData(0)", [] { return keyOf(DBLoader::GetTalentsData(0)); }, "TALENTS_1"},
        {"GetStageData(1)", [] { return keyOf(DBLoader::GetStageData(1)); }, "Stage_1"},
        {"GetUpgradeData(\"Gate\")", [] { return keyOf(DBLoader::GetUpgradeData("Gate")); }, "Upgrade_1"},
        {"GetChampWaveData(3, HARD)", [] { return keyOf(DBLoader::GetChampWaveData(3, eDifficulty::HARD)); },
         "BOSS_STAGE5"},
    });
    // Rows found only in the second resource.
    expectAll({
        {"GetAbilData(40)", [] { return keyOf(DBLoader::GetAbilData(40)); }, "a40"},
        {"GetOptionData(302)", [] { return keyOf(DBLoader::GetOptionData(302)); }, "o302"},
        {"GetTalentsData(1)", [] { return keyOf(DBLoader::GetTalentsData(1)); }, "TALENTS_2"},
        {"GetStageData(150)", [] { return keyOf(DBLoader::GetStageData(150)); }, "Stage_150"},
        {"GetShopData(30)", [] { return keyOf(DBLoader::GetShopData(30)); }, "Goods_30"},
    });
}

// Several arguments are near misses of values that do exist. Bldg_townhall, bowman and gate differ
// from stored names only in case, which shows that names are compared case-sensitively. Item 10001
// has Item and Equipment rows but is no gem. For the boxes, 3 and 2 are the row counts, hence one
// past the last valid position, and -1 lies below the first. Difficulty 6 is one past LEGEND, the
// highest member, and has to end as a miss as well.
TEST(DBLoaderLookup, EveryLookupHasItsMissValue) {
    loadTableFixture();
    expectAll({
        {"GetAbilData", [] { return keyOf(DBLoader::GetAbilData(3)); }, "(null)"},
        {"GetOptionData", [] { return keyOf(DBLoader::GetOptionData(1)); }, "(null)"},
        {"GetPrefixData", [] { return keyOf(DBLoader::GetPrefixData(102)); }, "(null)"},
        {"GetSuffixData", [] { return keyOf(DBLoader::GetSuffixData(0)); }, "(null)"},
        {"GetItemBoxData", [] { return keyOf(DBLoader::GetItemBoxData(12)); }, "(null)"},
        {"GetItemData", [] { return keyOf(DBLoader::GetItemData(10004)); }, "(null)"},
        // An item number with an Item row but no Equipment row.
        {"GetEquipmentData", [] { return keyOf(DBLoader::GetEquipmentData(11)); }, "(null)"},
        {"GetGemData", [] { return keyOf(DBLoader::GetGemData(10001)); }, "(null)"},
        {"GetShopData(int)", [] { return keyOf(DBLoader::GetShopData(1)); }, "(null)"},
        {"GetShopData(name)", [] { return keyOf(DBLoader::GetShopData("gold1")); }, "(null)"},
        {"GetSkinData", [] { return keyOf(DBLoader::GetSkinData(2000)); }, "(null)"},
        {"GetBldgData(name)", [] { return keyOf(DBLoader::GetBldgData("Bldg_townhall")); }, "(null)"},
        {"GetBldgData(int)", [] { return keyOf(DBLoader::GetBldgData(3)); }, "(null)"},
        {"GetCharacterBasicData", [] { return keyOf(DBLoader::GetCharacterBasicData("bowman")); }, "(null)"},
        {"GetSkillData", [] { return keyOf(DBLoader::GetSkillData("SKILL_2")); }, "(null)"},
        {"GetTalentsData(name)", [] { return keyOf(DBLoader::GetTalentsData("TALENTS_3")); }, "(null)"},
        {"GetTalentsData(int)", [] { return keyOf(DBLoader::GetTalentsData(2)); }, "(null)"},
        {"GetStageData", [] { return keyOf(DBLoader::GetStageData(0)); }, "(null)"},
        {"GetUpgradeData", [] { return keyOf(DBLoader::GetUpgradeData("gate")); }, "(null)"},
        {"GetChampWaveData", [] { return keyOf(DBLoader::GetChampWaveData(3, eDifficulty::EXPERT)); },
         "(null)"},
        {"GetChampWaveData out of enum",
         [] { return keyOf(DBLoader::GetChampWaveData(2, static_cast<eDifficulty>(6))); }, "(null)"},
        {"GetBossBoxData(count)", [] { return keyOf(DBLoader::GetBossBoxData(3)); }, "(null)"},
        {"GetBossBoxData(-1)", [] { return keyOf(DBLoader::GetBossBoxData(-1)); }, "(null)"},
        {"GetGemBoxData(count)", [] { return keyOf(DBLoader::GetGemBoxData(2)); }, "(null)"},
    });
    // Lookups that return a number or a list have no null to give, so a miss shows as 0 or as an
    // empty list.
    EXPECT_EQ(DBLoader::GetTalentsExpData(4), 0);
    EXPECT_TRUE(DBLoader::GetChampWaveListData(4).empty());
    EXPECT_TRUE(DBLoader::GetGemTierList(9).empty());
    EXPECT_TRUE(DBLoader::GetItemTierList(3).empty());
}

TEST(DBLoaderLookup, ChampWaveMatchesTheDifficultyNameExactly) {
    loadTableFixture();
    // Stage 3 lists "hard" and "HARD " before the two "HARD" rows.
    EXPECT_EQ(keyOf(DBLoader::GetChampWaveData(3, eDifficulty::HARD)), "BOSS_STAGE5");
    // The rows for one stage need not be in order of difficulty: the NORMAL row follows another
    // row of stage 3 and is still found by its name.
    EXPECT_EQ(keyOf(DBLoader::GetChampWaveData(3, eDifficulty::NORMAL)), "BOSS_STAGE2");
    struct Member {
        eDifficulty difficulty;
        int value;
        const char* name;
    };
    // Stage 2 has one row for each difficulty, with the name built into its key, so a swapped or
    // misspelled name would fetch the wrong row or none. The integers are pinned as well, which
    // makes reordering the enum fail here.
    const std::vector<Member> members = {
        {eDifficulty::NORMAL, 0, "NORMAL"}, {eDifficulty::HARD, 1, "HARD"},
        {eDifficulty::EXPERT, 2, "EXPERT"}, {eDifficulty::VETERAN, 3, "VETERAN"},
        {eDifficulty::MASTER, 4, "MASTER"}, {eDifficulty::LEGEND, 5, "LEGEND"},
    };
    for (const Member& m : members) {
        EXPECT_EQ(static_cast<int>(m.difficulty), m.value) << m.name;
        EXPECT_EQ(keyOf(DBLoader::GetChampWaveData(2, m.difficulty)), std::string("BOSS_S2_") + m.name);
    }
    // The list filters on the stage alone. It therefore includes the rows whose difficulty text
    // matches no member exactly, and both HARD rows, in table order.
    EXPECT_EQ(keysOf(DBLoader::GetChampWaveListData(3)),
              (std::vector<std::string>{"BOSS_STAGE1", "BOSS_STAGE2", "BOSS_STAGE3", "BOSS_STAGE5",
                                        "BOSS_STAGE6"}));
}

TEST(DBLoaderLookup, InfinityRewardTakesTheNextThresholdAndTheLastBeyondTheSecondToLast) {
    loadTableFixture();  // NeedWave 10, 20 from the first resource, 30 from the second
    // The row chosen is the first whose NeedWave is strictly greater than the wave. Wave 9 is
    // below 10 and gives IFReward1, while wave 10 is not below 10 and moves on to the row with 20.
    // At 30 and 35 no threshold is greater, but both exceed 20, the second-to-last one, so the
    // last row applies.
    const std::vector<std::pair<int, const char*>> cases = {
        {5, "IFReward1"},  {9, "IFReward1"},  {10, "IFReward2"}, {19, "IFReward2"},
        {20, "IFReward3"}, {21, "IFReward3"}, {30, "IFReward3"}, {35, "IFReward3"},
    };
    for (const auto& [wave, key] : cases)
        EXPECT_EQ(keyOf(DBLoader::GetInfinityRewardData(wave)), key) << wave;
}

TEST(DBLoaderLookup, InfinityRewardWithFewRowsOrUnorderedThresholds) {
    struct Case {
        const char* needWaves;  // the NeedWave of each row, in order
        int wave;
        const char* expected;
    };
    // With "10 20" and wave 25 no threshold is greater, but 25 exceeds the second-to-last value,
    // 10, so r1 is returned. With "10 20 5" and wave 20 the second-to-last value is 20, which 20
    // does not exceed, and none of the three is greater than 20, so neither rule yields a row.
    const std::vector<Case> cases = {
        {"", 5, "(null)"},   {"10", 5, "r0"},
        {"10", 10, "r0"},    {"10", 50, "r0"},  // a lone row has no threshold before it
        {"10 20", 5, "r0"},  {"10 20", 10, "r1"},
        {"10 20", 25, "r1"}, {"10 20 5", 20, "(null)"},  // not beyond the second-to-last, and no row above
    };
    for (const Case& c : cases) {
        std::string text = "{";
        int i = 0;
        // Reads the numbers one at a time and writes a row r0, r1 and so on for each. An empty
        // string fails at the first read and leaves the text as {}, which is the case of a table
        // without rows.
        for (std::istringstream in(c.needWaves); in;) {
            int needWave = 0;
            if (!(in >> needWave)) break;
            // Doubled braces are literal braces to fmt. The first placeholder takes the comma,
            // which is left out for row 0 so that the JSON stays valid. For "10 20" the rows are
            // r0 with NeedWave 10, then a comma, then r1 with 20.
            text += fmt::format(R"({}"r{}": {{"_gdeSchema": "InfinityReward", "NeedWave": {}}})",
                                i ? "," : "", i, needWave);
            ++i;
        }
        // Each case counts on the table holding its own rows alone. Rows left from an earlier case
        // would shift both the second-to-last threshold and the last row.
        loadTablesFromText(text + "}");
        EXPECT_EQ(keyOf(DBLoader::GetInfinityRewardData(c.wave)), c.expected)
            << "NeedWave [" << c.needWaves << "] wave " << c.wave;
    }
}

// An item's tier is read from the Equipment row found through its item number, so two Item rows
// with the same number share a tier. Both are listed, as repeated numbers are not merged.
TEST(DBLoaderLookup, TierListsKeepTableOrderAndSkipNothing) {
    loadTableFixture();
    // i0r repeats item 10001: its Equipment row is the first one found (tier 1), not its own.
    EXPECT_EQ(keysOf(DBLoader::GetItemTierList(1)), (std::vector<std::string>{"i0", "i0r", "i6"}));
    EXPECT_EQ(keysOf(DBLoader::GetItemTierList(2)), (std::vector<std::string>{"i2"}));
    // i7 is typed "gem": not a Gem item.
    EXPECT_EQ(keysOf(DBLoader::GetGemTierList(1)), (std::vector<std::string>{"i1", "i5"}));
    EXPECT_EQ(keysOf(DBLoader::GetGemTierList(2)), (std::vector<std::string>{"i3"}));
}

TEST(DBLoaderLookup, TalentsExpGivesTheFirstRowsExp) {
    loadTableFixture();
    // These are all non-zero, so a hit cannot be confused with the 0 that a miss returns.
    EXPECT_EQ(DBLoader::GetTalentsExpData(1), 100);
    EXPECT_EQ(DBLoader::GetTalentsExpData(2), 250);
    EXPECT_EQ(DBLoader::GetTalentsExpData(3), 400);
}

// Positions start at 0 and run to the count minus 1, which is why the loops take their limit from
// the count functions. Comparing the collected keys checks the order as well as the number of
// rows.
TEST(DBLoaderLookup, BoxesAreReadByPosition) {
    loadTableFixture();
    EXPECT_EQ(DBLoader::GetBossBoxMaxCount(), 3);
    EXPECT_EQ(DBLoader::GetGemBoxMaxCount(), 2);
    std::vector<std::string> bossBoxes, gemBoxes;
    for (int i = 0; i < DBLoader::GetBossBoxMaxCount(); ++i)
        bossBoxes.push_back(keyOf(DBLoader::GetBossBoxData(i)));
    for (int i = 0; i < DBLoader::GetGemBoxMaxCount(); ++i)
        gemBoxes.push_back(keyOf(DBLoader::GetGemBoxData(i)));
    EXPECT_EQ(bossBoxes, (std::vector<std::string>{"WaveSection1", "WaveSection2", "WaveSection3"}));
    EXPECT_EQ(gemBoxes, (std::vector<std::string>{"GemSection1", "GemSection2"}));
}

// Callers may hold a row pointer across a later load, so adding rows must not move those already
// stored.
TEST(DBLoaderLookup, RowsFoundKeepTheirAddressWhileTheSecondResourceIsAppended) {
    platform::TableReader reader(tableFixtureDir());
    // The two resources are loaded by hand here, because the pointer has to be taken after the
    // first load and before the second.
    DBLoader::Init();
    reader.Load("gde_data");
    DBLoader::Load(reader);
    const GDEStageData* first = DBLoader::GetStageData(1);
    reader.Load("gde_relic_data");
    DBLoader::Load(reader);
    // A container that relocated its rows while growing would return a different address here.
    EXPECT_EQ(DBLoader::GetStageData(1), first);
    // Reads through the pointer taken earlier, which works only as long as the row is still alive
    // in its place.
    EXPECT_EQ(first->Key(), "Stage_1");
}

}  // namespace
