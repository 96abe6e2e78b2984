/*
 * Checks that DBLoader fills its table lists from JSON resources completely, in order and without
 * partial results. Expected row keys are taken from the fixture files by a separate JSON parse,
 * grouped by schema, and compared with the keys DBLoader holds after loading. Other tests read
 * single rows to check column values, defaults and the error for a badly typed column. The lists
 * are static, so each test loads its own data before it looks at them.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEAbiltiesData.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/tables/GDEStageData.h"
#include "core/tables/GDEWavePatternData.h"
#include "platform/tables/TableLoadError.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// Row keys per schema as the fixture files list them, read without the table reader:
// first resource, then second.
std::map<std::string, std::vector<std::string>> fixtureKeysBySchema() {
    std::map<std::string, std::vector<std::string>> keys;
    for (const char* file : {"gde_data.json", "gde_relic_data.json"}) {
        std::ifstream in(tableFixtureDir() / file);
        // The ordered variant keeps the keys as the file lists them. The default nlohmann::json
        // sorts object keys, which would lose the row order that the comparison depends on.
        const auto document = nlohmann::ordered_json::parse(in);
        for (const auto& [key, row] : document.items())
            keys[row.at("_gdeSchema").get<std::string>()].push_back(key);
    }
    return keys;
}

std::map<std::string, std::vector<std::string>> loadedKeysBySchema() {
    std::map<std::string, std::vector<std::string>> keys;
// Expands once per table, using the schema name as the map key. A table without rows still gets an
// entry, with an empty list, whereas the map read from the files has entries only for schemas that
// occur there.
#define LOADED_KEYS(Schema, field, property) keys[#Schema] = keysOf(DBLoader::property());
    GDE_TABLES(LOADED_KEYS)
#undef LOADED_KEYS
    return keys;
}

TEST(DBLoaderLoad, EveryListHoldsFirstResourceRowsThenSecondAndReloadKeepsOneCopy) {
    const auto expected = fixtureKeysBySchema();
    // Guards the comparisons below: if a schema had no fixture rows, its loading would go
    // untested.
    ASSERT_EQ(expected.size(), 35u);  // the fixture has rows of every table
    loadTableFixture();
    EXPECT_EQ(loadedKeysBySchema(), expected);
    // The second load must replace the rows of the first. If it appended to them, each key would
    // show up twice and the comparison would fail.
    loadTableFixture();
    EXPECT_EQ(loadedKeysBySchema(), expected);
    // Tables with rows in only one of the two resources fill as fully as the others.
    EXPECT_EQ(keysOf(DBLoader::wavePtrnDts()), (std::vector<std::string>{"Pattern_1", "Pattern_2"}));
    EXPECT_EQ(keysOf(DBLoader::itemEtcDts()), std::vector<std::string>{"etc0"});
    EXPECT_EQ(keysOf(DBLoader::gameVersionDts()), std::vector<std::string>{"VERSION"});
}

TEST(DBLoaderLoad, RowsCarryEveryColumnUnderItsName) {
    loadTableFixture();
    const GDEChampWaveData& champ = *DBLoader::GetChampWaveData(3, eDifficulty::HARD);
    EXPECT_EQ(champ.Key(), "BOSS_STAGE5");
    EXPECT_EQ(champ.Index(), 302);
    EXPECT_EQ(champ.StageIndex(), 3);
    EXPECT_EQ(champ.MonLv(), 35);
    // Exact comparison works for the floats in this test because values such as 1500.25, 0.125 and
    // 0.75 have an exact binary form.
    EXPECT_EQ(champ.ChampHp(), 1500.25f);
    EXPECT_EQ(champ.Difficulty(), "HARD");
    EXPECT_EQ(champ.ChampName(), "Golem");
    EXPECT_EQ(champ.ChampSkDt1(), (std::vector<int>{1, 10}));
    EXPECT_EQ(champ.ChampSkDt4(), (std::vector<int>{4, 40}));
    EXPECT_EQ(champ.MonNums(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(champ.RewardList(), (std::vector<int>{100, 200}));
    EXPECT_EQ(champ.DropBoxList(), (std::vector<int>{11, 12}));
    EXPECT_EQ(champ.DropBoxRate(), (std::vector<float>{0.75f, 0.25f}));
    EXPECT_EQ(champ.MonNames(), (std::vector<std::string>{"Slime", "Orc"}));

    const GDEStageData& stage = *DBLoader::GetStageData(1);
    EXPECT_EQ(stage.LoadWave(), 10);
    EXPECT_EQ(stage.GetGemRate(), 0.125f);
    EXPECT_EQ(stage.StageIndexENG(), "Meadow");
    EXPECT_EQ(stage.Tutoial(), "intro");
    EXPECT_EQ(stage.StageRewardMoney1(), (std::vector<int>{100, 20, 3, 40}));
    EXPECT_EQ(stage.GetGemRateList(), (std::vector<float>{0.5f, 0.5f}));

    EXPECT_EQ(DBLoader::GetAbilData(1)->Abilties(), "공격력");
    EXPECT_EQ(DBLoader::GetAbilData(1)->AbiltiesENG(), "Attack");
}

TEST(DBLoaderLoad, MissingColumnsReadAsDefaults) {
    // The row holds just the column needed to find it, so the other columns read below are absent:
    // numbers give zero, strings and lists come back empty.
    loadTablesFromText(R"({"Stage_9": {"_gdeSchema": "Stage", "StageIndex": 9}})");
    const GDEStageData& stage = *DBLoader::GetStageData(9);
    EXPECT_EQ(stage.LoadWave(), 0);
    EXPECT_EQ(stage.GetGemRate(), 0.0f);
    EXPECT_EQ(stage.StageRewardHero(), "");
    EXPECT_TRUE(stage.StageRewardMoney1().empty());
    EXPECT_TRUE(stage.GetGemRateList().empty());
}

TEST(DBLoaderLoad, WrongTypeFailsNamingTheRowAndLeavesEveryListAsItWas) {
    loadTableFixture();
    const auto before = loadedKeysBySchema();
    // The path is never needed, since the rows come from LoadText and not from a file.
    platform::TableReader reader(std::filesystem::path("unused"));
    // The good Shop row comes first: it must not be appended either.
    reader.LoadText("gde_patch", R"({"Goods_40": {"_gdeSchema": "Shop", "Index": 40},
        "Stage_7": {"_gdeSchema": "Stage", "StageIndex": 7, "LoadWave": "ten"}})");
    try {
        DBLoader::Load(reader);
        // Records the failure without leaving the test, so the check after the catch block still
        // runs.
        ADD_FAILURE() << "no error";
    } catch (const platform::TableLoadError& e) {
        EXPECT_EQ(e.resource(), "gde_patch");
        EXPECT_EQ(e.rowKey(), "Stage_7");
        EXPECT_EQ(e.column(), "LoadWave");
    }
    // Goods_40 is valid and precedes the bad row, so an extra Shop key here would mean that rows
    // were stored before the whole resource had been converted.
    EXPECT_EQ(loadedKeysBySchema(), before);
}

}  // namespace
