// Content check of the shipped data tables: shapes, counts, keys and the cross-references the game
// follows at run time, so broken data fails here and not in front of the player.
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIEnergyPopup.h"
#include "tests/game/content/GameDataContent.h"

namespace {

using namespace gamedata;

// Compares data and schema in both directions: a listed column must be in the row with the right
// type, and a member of the row must be a listed column. Rows are counted on the way and compared
// with the schema's totals at the end.
TEST_F(GameDataContent, EveryTableHasItsRowsKeysAndColumns) {
    // The message is built only when the check fails, so front() is not called on an empty list.
    for (const auto& [file, keys] : duplicates)
        EXPECT_TRUE(keys.empty()) << file << " repeats key " << keys.front();
    ASSERT_EQ(schema["tables"].size(), 35u);
    std::map<std::string, int> counted;
    for (const auto& [file, resource] : resources) {
        for (const auto& [key, row] : resource.items()) {
            ASSERT_TRUE(row.is_object()) << file << " " << key;
            const auto name = row.value("_gdeSchema", "");
            // Has to stop the test before the lookup below: schema is not const, so indexing it
            // with an unknown name would add a null table.
            ASSERT_TRUE(schema["tables"].contains(name))
                << file << " " << key << " names schema '" << name << "'";
            const auto& table = schema["tables"][name];
            EXPECT_EQ(table["resource"].get<std::string>(), file) << key << " is in the other resource";
            // regex_match needs the pattern to cover the whole key, not just a part of it.
            EXPECT_TRUE(std::regex_match(key, std::regex(table["keyPattern"].get<std::string>())))
                << name << " key " << key;
            // _gdeSchema names the row's table and is the one member accepted without being taken
            // from the column list.
            std::set<std::string> columns{"_gdeSchema"};
            for (const auto& column : table["columns"]) {
                const auto col = column[0].get<std::string>();
                const auto type = column[1].get<std::string>();
                columns.insert(col);
                // An ASSERT because row is const here, and reading a missing key of a const object
                // is undefined.
                ASSERT_TRUE(row.contains(col)) << name << " " << key << " lacks " << col;
                EXPECT_TRUE(hasType(row[col], type))
                    << name << " " << key << "." << col << " is not " << type;
            }
            for (const auto& [member, value] : row.items())
                EXPECT_TRUE(columns.contains(member))
                    << name << " " << key << " has unknown member " << member;
            ++counted[name];
        }
    }
    // A table without any row gets a count of 0 from the map, so it still fails when the schema
    // expects rows.
    for (const auto& [name, table] : schema["tables"].items())
        EXPECT_EQ(counted[name], table["rows"].get<int>()) << name;
}

TEST_F(GameDataContent, SingleRowTablesHoldOneRowAndTheLiveVersion) {
    // The checks below read these tables through single, which looks at the first row only, so a
    // second row would go unread.
    for (const char* table : {"GameVersion", "ExtraValue", "Reward", "EtcStage", "EtcValues"})
        EXPECT_EQ(rows(table).size(), 1u) << table;
    EXPECT_EQ(single("GameVersion")["BuildType"], "LIVE");
    EXPECT_EQ(single("GameVersion")["GameVer"], KORVANE_VERSION);
    EXPECT_NE(single("Reward")["ReturnDivide"].get<int>(), 0);
    EXPECT_TRUE((std::set<std::string>{"KOR", "ENG", "CHN"}).contains(single("ExtraValue")["LangCode"]));

    // Development runs load the override first, so its GameVersion row becomes row 0.
    std::vector<std::string> dup;
    const auto testRows =
        parseResource(assetsDir() / (schema["testOverride"].get<std::string>() + ".json"), dup);
    ASSERT_EQ(testRows.size(), 1u);
    const auto& row = testRows.begin().value();
    EXPECT_EQ(row["_gdeSchema"], "GameVersion");
    EXPECT_EQ(row["BuildType"], "TEST");
    // The live row is held to KORVANE_VERSION above, so the build, the live row and the test row
    // must change version together.
    EXPECT_EQ(row["GameVer"], single("GameVersion")["GameVer"]);
}

TEST_F(GameDataContent, IndexedListsAreLongEnough) {
    for (const auto& [where, length] : schema["minListLengths"].items()) {
        // The schema key is split at its first dot: "Gem.StatRange" would mean column StatRange of
        // table Gem.
        const auto dot = where.find('.');
        const auto table = where.substr(0, dot), column = where.substr(dot + 1);
        // Without this, a table with no rows would pass, as the loop below would have nothing to
        // check.
        ASSERT_FALSE(rows(table).empty()) << where;
        for (const auto* row : rows(table))
            EXPECT_GE((*row)[column].size(), length.get<size_t>()) << where << " of a row is too short";
    }
    // From here on lists are compared in pairs, row by row, and only by length: five MonNums
    // beside four MonNames fail, whatever the entries are.
    for (const auto* row : rows("ChampWave"))
        EXPECT_EQ((*row)["MonNums"].size(), (*row)["MonNames"].size()) << (*row)["Index"];
    for (const auto* row : rows("ChampWave"))
        EXPECT_EQ((*row)["DropBoxRate"].size(), (*row)["DropBoxList"].size()) << (*row)["Index"];
    for (const auto* row : rows("ItemBox")) {
        EXPECT_EQ((*row)["TierRange"].size(), (*row)["GetTierList"].size()) << (*row)["Index"];
        EXPECT_EQ((*row)["RankRange"].size(), (*row)["ItemRank"].size()) << (*row)["Index"];
        EXPECT_EQ((*row)["GemRange"].size(), (*row)["GemRateRange"].size()) << (*row)["Index"];
    }
    for (const auto* row : rows("Gem")) EXPECT_EQ((*row)["StatRange"].size(), (*row)["SuffixIndex"].size());
}

// Both character tables must name exactly the members picked out by the number ranges below, each
// name once per table. The second half then checks the type columns of CharacterBasic against the
// same numbers.
TEST_F(GameDataContent, CharacterRowsNameEveryFightingKindOnce) {
    const auto& members = ePrefabsMembers();
    ASSERT_EQ(members.size(), 228u);
    for (const char* table : {"CharacterBasic", "CharacterGrowth"}) {
        // A fresh set for each table: a name may not repeat within a table but has to appear in
        // both.
        std::set<std::string> seen;
        for (const auto* row : rows(table)) {
            const auto name = (*row)["IndexName"].get<std::string>();
            EXPECT_TRUE(members.contains(name)) << table << " names " << name << ", no ePrefabs member";
            EXPECT_TRUE(seen.insert(name).second) << table << " repeats " << name;
        }
        for (const auto& [name, value] : members) {
            // The boomerang towers (1321, 1323, 1325) have no behaviour and no rows.
            const bool boomerang = value == 1321 || value == 1323 || value == 1325;
            // Decides by member number who needs a row. For example 1331 and 1334 need one, while
            // 1332 and 1321 must not have one.
            const bool fights = value == 0 || value == 1 || (value >= 1100 && value <= 1152) ||
                                (value >= 1300 && value <= 1334 && value != 1332 && !boomerang) ||
                                (value >= 1500 && value <= 1507);
            // Comparing for equality catches both mistakes, a missing row and a row for a member
            // that should have none.
            EXPECT_EQ(seen.contains(name), fights) << table << " and " << name;
        }
    }
    std::map<std::string, const Json*> basic;
    for (const auto* row : rows("CharacterBasic")) basic[(*row)["IndexName"]] = row;
    for (const auto& [name, row] : basic) {
        // at throws for a name that is no ePrefabs member. The loop above has reported that name
        // by then, but its EXPECT does not stop the test.
        const auto value = members.at(name);
        const auto type = (*row)["Type"].get<std::string>();
        // Narrower than the 1300 to 1334 range above: 1300, 1301, 1333 and 1334 need rows, but
        // their Type is not checked here.
        if (value >= 1302 && value <= 1331) {
            EXPECT_NE(type.find("Tower"), std::string::npos) << name;
        }
        if (value >= 1148 && value <= 1152) {
            EXPECT_EQ(type, "Champ") << name;
        }
        // Needs no upper bound, since a row for a member above 1507 has already failed the check
        // on rows.
        if (value >= 1500) {
            EXPECT_EQ(type, "Hero") << name;
        }
        EXPECT_TRUE((std::set<std::string>{"Ground", "Fly"}).contains((*row)["UnitType"])) << name;
        // "None" is a listed word, so a row without a reinforcement has to say so; an empty string
        // fails.
        static const std::set<std::string> reinforce{
            "None",     "AttackMaxCount", "AttackRange",   "AttackDelay", "SlowRate",
            "SlowTime", "StunTime",       "KnockBackDist", "DotTime",     "DotPower"};
        EXPECT_TRUE(reinforce.contains((*row)["Reinforce1"])) << name;
        EXPECT_TRUE(reinforce.contains((*row)["Reinforce2"])) << name;
    }
}

TEST_F(GameDataContent, WavesChampionsAndTowerGachaNameKindsWithRows) {
    const auto kinds = stringColumn("CharacterBasic", "IndexName");
    for (const auto* row : rows("AutoWave")) EXPECT_TRUE(kinds.contains((*row)["Kind"])) << (*row)["Kind"];
    for (const auto* row : rows("TowerGatcha")) EXPECT_TRUE(kinds.contains((*row)["Name"])) << (*row)["Name"];
    static const std::set<std::string> difficulties{"NORMAL",  "HARD",   "EXPERT",
                                                    "VETERAN", "MASTER", "LEGEND"};
    std::set<std::pair<int, std::string>> stageAndDifficulty;
    for (const auto* row : rows("ChampWave")) {
        EXPECT_TRUE(difficulties.contains((*row)["Difficulty"])) << (*row)["Difficulty"];
        // The pair must be unique: one stage may have a HARD and a NORMAL row, but not two HARD
        // rows.
        EXPECT_TRUE(stageAndDifficulty.emplace((*row)["StageIndex"], (*row)["Difficulty"]).second);
        EXPECT_TRUE(kinds.contains((*row)["ChampName"])) << (*row)["ChampName"];
        // An empty list would slip through the loop below unchecked.
        EXPECT_FALSE((*row)["MonNames"].empty());
        for (const auto& escort : (*row)["MonNames"]) EXPECT_TRUE(kinds.contains(escort)) << escort;
    }
    // Every wave must find a monster for some entry of its pattern, here over two full cycles.
    const auto& extra = single("ExtraValue");
    const int patterns = extra["BossIdNum"].get<int>();
    // Keeps wave % patterns within the rows when they are indexed below.
    ASSERT_EQ(static_cast<int>(rows("WavePattern").size()), patterns);
    for (int wave = 1; wave <= 600; ++wave) {
        std::set<int> active;
        for (const auto* row : rows("AutoWave")) {
            const int start = (*row)["StartNum"], stream = (*row)["StreamNum"], term = (*row)["Term"];
            // k counts the whole terms since the start, so s is the first wave of the latest
            // repeat. With StartNum 5, StreamNum 2 and Term 10, wave 26 gives k = 2 and s = 25,
            // which is active, while wave 28 is not. Term 0 means no repeat and must not reach the
            // division. Before the start, k = 1 puts s a term after the start, so a positive term
            // gives no match.
            const int k = wave >= start ? (term == 0 ? 0 : (wave - start) / term) : 1;
            const int s = start + k * term;
            // The first test matters when StreamNum is 0: the range is then empty, yet the group
            // still appears in its start wave.
            if (wave == start || (start <= wave && wave < start + stream) || (s <= wave && wave < s + stream))
                active.insert((*row)["GroupNum"].get<int>());
        }
        // Patterns are taken by row position, so the order of the rows matters. With 10 patterns,
        // wave 11 uses row 1 and waves 10 and 20 use row 0.
        const auto& pattern = (*rows("WavePattern")[wave % patterns])["PtrnList"];
        bool found = false;
        for (const auto& entry : pattern) found = found || active.contains(entry.get<int>());
        EXPECT_TRUE(found) << "wave " << wave;
        // BossIdNum serves twice: as the number of patterns and as the group that must be active
        // in each wave, whichever pattern is in use.
        EXPECT_TRUE(active.contains(patterns)) << "wave " << wave << " has no boss";
    }
}

TEST_F(GameDataContent, RowsReadByPositionOrNameExist) {
    const auto costKinds = stringColumn("Upgrade", "CostKind");
    ASSERT_GE(rows("Upgrade").size(), 9u);
    // Looks for the word anywhere in Type, so longer type names that contain Tower count too.
    for (const auto* row : rows("CharacterBasic"))
        if ((*row)["Type"].get<std::string>().find("Tower") != std::string::npos) {
            EXPECT_TRUE(costKinds.contains((*row)["IndexName"])) << (*row)["IndexName"];
        }
    for (const char* kind :
         {"TowerGem1", "TowerGem2", "TowerGem3", "TowerReinforce1", "TowerReinforce2", "TowerReinforce3"})
        EXPECT_TRUE(costKinds.contains(kind)) << kind;

    std::map<std::string, int> bldg;
    for (const auto* row : rows("Bldg")) bldg[(*row)["IndexName"]] = (*row)["Index"];
    EXPECT_EQ(bldg.at("bldg_townhall"), 0);
    EXPECT_EQ(bldg.at("bldg_storage"), 5);
    const std::vector<std::pair<std::string, int>> lines{{"workerhut", 3}, {"barrack", 7}, {"forge", 7},
                                                         {"guild", 7},     {"lab", 5},     {"manatree", 3}};
    // Each building needs a plain row and numbered ones: forge needs bldg_forge and bldg_forge_01
    // to bldg_forge_07. Numbers below 10 get a leading zero.
    for (const auto& [building, count] : lines) {
        EXPECT_TRUE(bldg.contains("bldg_" + building));
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(bldg.contains("bldg_" + building + (i < 10 ? "_0" : "_") + std::to_string(i)))
                << building << i;
    }
    // The set drops repeats, so a number used twice makes it smaller than the table.
    EXPECT_EQ(intColumn("Bldg", "Index").size(), rows("Bldg").size()) << "building numbers repeat";

    const auto skins = intColumn("SkinShop", "Index");
    for (int skin : {1000, 2000, 3000, 4000, 5000}) EXPECT_TRUE(skins.contains(skin)) << skin;
    const auto levels = intColumn("TalentsExp", "LV");
    // Levels 1 to 50 may have no gap; further levels are allowed.
    for (int lv = 1; lv <= 50; ++lv) EXPECT_TRUE(levels.contains(lv)) << lv;
    ASSERT_GE(rows("InfinityReward").size(), 2u);
    // Starts at 1 to compare each row with the one before. NeedWave must rise strictly in row
    // order, so two equal values fail.
    for (size_t i = 1; i < rows("InfinityReward").size(); ++i)
        EXPECT_LT((*rows("InfinityReward")[i - 1])["NeedWave"].get<int>(),
                  (*rows("InfinityReward")[i])["NeedWave"].get<int>());
    const auto skills = stringColumn("Skill", "IndexName");
    // The same number range whose members must have Hero rows in CharacterBasic; here each needs a
    // Skill row of its name as well.
    for (const auto& [name, value] : ePrefabsMembers())
        if (value >= 1500 && value <= 1507) {
            EXPECT_TRUE(skills.contains(name)) << name;
        }
    std::set<int> talents;
    for (const auto* row : rows("Talents")) talents.insert((*row)["IndexNo"].get<int>());
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(talents.contains(i)) << i;
    EXPECT_TRUE(stringColumn("Talents", "IndexName").contains("TALENTS_17"));
    EXPECT_TRUE(stringColumn("Shop", "Name").contains("set_1"));

    // The stamina refill popup sells the packs by these Shop numbers.
    std::map<int, std::string> shop;
    for (const auto* row : rows("Shop")) shop[(*row)["Index"]] = (*row)["Name"];
    for (int pack : UIEnergyPopup::kStaminaPacks) {
        // Stops the test before at, which would throw for a number that is not in the shop.
        ASSERT_TRUE(shop.contains(pack)) << pack;
        EXPECT_TRUE(shop.at(pack).starts_with("energy_")) << pack << " is " << shop.at(pack);
    }
}

}  // namespace
