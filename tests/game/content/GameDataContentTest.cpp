// Content check of the shipped data tables: shapes, counts, keys and the cross-references the game
// follows at run time, so broken data fails here and not in front of the player.
#include <gtest/gtest.h>

#include "battle_ui/UIEnergyPopup.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/registry/ePrefabsList.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::map<std::string, int>& ePrefabsMembers() {
    static const std::map<std::string, int> members = {
#define KV_MEMBER(name, value) {#name, value},
        KV_EPREFABS(KV_MEMBER)
#undef KV_MEMBER
    };
    return members;
}

fs::path sourceDir() {
    return fs::path(KORVANE_SOURCE_DIR);
}

fs::path assetsDir() {
    const char* env = std::getenv("KORVANE_ASSETS");
    return env != nullptr && *env != '\0' ? fs::path(env) : sourceDir() / "assets";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses a data resource and reports every top-level row key that occurs twice; nlohmann would
// silently keep the last one, which would hide a lost row.
Json parseResource(const fs::path& path, std::vector<std::string>& duplicateKeys) {
    std::set<std::string> seen;
    auto callback = [&](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            const auto key = parsed.get<std::string>();
            if (!seen.insert(key).second) duplicateKeys.push_back(key);
        }
        return true;
    };
    return Json::parse(readFile(path), callback);
}

// Text ids the code looks up: string literals passed to getText or to a text-loader lookup.
std::vector<std::string> textIdsInSource(const std::string& source) {
    static const std::regex call(
        R"re(\b(?:getText|GetText|GetLocalizedText|getLocalizedText)\s*\(\s*"((?:[^"\\]|\\.)*)"\s*[,)])re");
    std::vector<std::string> ids;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator();
         ++it)
        ids.push_back((*it)[1].str());
    return ids;
}

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex ph(R"(\{(\d+)(?::[^}]*)?\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ph); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

bool hasType(const Json& value, const std::string& type) {
    if (type == "int") return value.is_number_integer();
    if (type == "float") return value.is_number_float();
    if (type == "string") return value.is_string();
    if (type.size() > 2 && type.ends_with("[]")) {
        if (!value.is_array()) return false;
        const auto inner = type.substr(0, type.size() - 2);
        for (const auto& element : value)
            if (!hasType(element, inner)) return false;
        return true;
    }
    return false;
}

class GameDataContent : public ::testing::Test {
protected:
    void SetUp() override {
        schema = Json::parse(readFile(sourceDir() / "tools" / "gamedata" / "schema.json"));
        for (const auto& name : schema["resources"]) {
            const auto file = name.get<std::string>();
            resources[file] = parseResource(assetsDir() / (file + ".json"), duplicates[file]);
        }
        for (const auto& [file, resource] : resources)
            for (const auto& [key, row] : resource.items())
                rowsBySchema[row.value("_gdeSchema", "")].push_back(&row);
    }

    // The rows of one table: those of the first resource, then those of the second.
    const std::vector<const Json*>& rows(const std::string& table) { return rowsBySchema[table]; }

    const Json& single(const std::string& table) {
        const auto& list = rows(table);
        EXPECT_FALSE(list.empty()) << table;
        static const Json empty = Json::object();
        return list.empty() ? empty : *list.front();
    }

    std::set<int> intColumn(const std::string& table, const std::string& column) {
        std::set<int> out;
        for (const auto* row : rows(table)) out.insert((*row)[column].get<int>());
        return out;
    }

    std::set<std::string> stringColumn(const std::string& table, const std::string& column) {
        std::set<std::string> out;
        for (const auto* row : rows(table)) out.insert((*row)[column].get<std::string>());
        return out;
    }

    Json schema;
    std::map<std::string, Json> resources;
    std::map<std::string, std::vector<std::string>> duplicates;
    std::map<std::string, std::vector<const Json*>> rowsBySchema;
};

TEST_F(GameDataContent, EveryTableHasItsRowsKeysAndColumns) {
    for (const auto& [file, keys] : duplicates)
        EXPECT_TRUE(keys.empty()) << file << " repeats key " << keys.front();
    ASSERT_EQ(schema["tables"].size(), 35u);
    std::map<std::string, int> counted;
    for (const auto& [file, resource] : resources) {
        for (const auto& [key, row] : resource.items()) {
            ASSERT_TRUE(row.is_object()) << file << " " << key;
            const auto name = row.value("_gdeSchema", "");
            ASSERT_TRUE(schema["tables"].contains(name))
                << file << " " << key << " names schema '" << name << "'";
            const auto& table = schema["tables"][name];
            EXPECT_EQ(table["resource"].get<std::string>(), file) << key << " is in the other resource";
            EXPECT_TRUE(std::regex_match(key, std::regex(table["keyPattern"].get<std::string>())))
                << name << " key " << key;
            std::set<std::string> columns{"_gdeSchema"};
            for (const auto& column : table["columns"]) {
                const auto col = column[0].get<std::string>();
                const auto type = column[1].get<std::string>();
                columns.insert(col);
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
    for (const auto& [name, table] : schema["tables"].items())
        EXPECT_EQ(counted[name], table["rows"].get<int>()) << name;
}

TEST_F(GameDataContent, SingleRowTablesHoldOneRowAndTheLiveVersion) {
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
    EXPECT_EQ(row["GameVer"], single("GameVersion")["GameVer"]);
}

TEST_F(GameDataContent, IndexedListsAreLongEnough) {
    for (const auto& [where, length] : schema["minListLengths"].items()) {
        const auto dot = where.find('.');
        const auto table = where.substr(0, dot), column = where.substr(dot + 1);
        ASSERT_FALSE(rows(table).empty()) << where;
        for (const auto* row : rows(table))
            EXPECT_GE((*row)[column].size(), length.get<size_t>()) << where << " of a row is too short";
    }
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

TEST_F(GameDataContent, CharacterRowsNameEveryFightingKindOnce) {
    const auto& members = ePrefabsMembers();
    ASSERT_EQ(members.size(), 228u);
    for (const char* table : {"CharacterBasic", "CharacterGrowth"}) {
        std::set<std::string> seen;
        for (const auto* row : rows(table)) {
            const auto name = (*row)["IndexName"].get<std::string>();
            EXPECT_TRUE(members.contains(name)) << table << " names " << name << ", no ePrefabs member";
            EXPECT_TRUE(seen.insert(name).second) << table << " repeats " << name;
        }
        for (const auto& [name, value] : members) {
            // The boomerang towers (1321, 1323, 1325) have no behaviour and no rows.
            const bool boomerang = value == 1321 || value == 1323 || value == 1325;
            const bool fights = value == 0 || value == 1 || (value >= 1100 && value <= 1152) ||
                                (value >= 1300 && value <= 1334 && value != 1332 && !boomerang) ||
                                (value >= 1500 && value <= 1507);
            EXPECT_EQ(seen.contains(name), fights) << table << " and " << name;
        }
    }
    std::map<std::string, const Json*> basic;
    for (const auto* row : rows("CharacterBasic")) basic[(*row)["IndexName"]] = row;
    for (const auto& [name, row] : basic) {
        const auto value = members.at(name);
        const auto type = (*row)["Type"].get<std::string>();
        if (value >= 1302 && value <= 1331) {
            EXPECT_NE(type.find("Tower"), std::string::npos) << name;
        }
        if (value >= 1148 && value <= 1152) {
            EXPECT_EQ(type, "Champ") << name;
        }
        if (value >= 1500) {
            EXPECT_EQ(type, "Hero") << name;
        }
        EXPECT_TRUE((std::set<std::string>{"Ground", "Fly"}).contains((*row)["UnitType"])) << name;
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
        EXPECT_TRUE(stageAndDifficulty.emplace((*row)["StageIndex"], (*row)["Difficulty"]).second);
        EXPECT_TRUE(kinds.contains((*row)["ChampName"])) << (*row)["ChampName"];
        EXPECT_FALSE((*row)["MonNames"].empty());
        for (const auto& escort : (*row)["MonNames"]) EXPECT_TRUE(kinds.contains(escort)) << escort;
    }
    // Every wave must find a monster for some entry of its pattern, here over two full cycles.
    const auto& extra = single("ExtraValue");
    const int patterns = extra["BossIdNum"].get<int>();
    ASSERT_EQ(static_cast<int>(rows("WavePattern").size()), patterns);
    for (int wave = 1; wave <= 600; ++wave) {
        std::set<int> active;
        for (const auto* row : rows("AutoWave")) {
            const int start = (*row)["StartNum"], stream = (*row)["StreamNum"], term = (*row)["Term"];
            const int k = wave >= start ? (term == 0 ? 0 : (wave - start) / term) : 1;
            const int s = start + k * term;
            if (wave == start || (start <= wave && wave < start + stream) || (s <= wave && wave < s + stream))
                active.insert((*row)["GroupNum"].get<int>());
        }
        const auto& pattern = (*rows("WavePattern")[wave % patterns])["PtrnList"];
        bool found = false;
        for (const auto& entry : pattern) found = found || active.contains(entry.get<int>());
        EXPECT_TRUE(found) << "wave " << wave;
        EXPECT_TRUE(active.contains(patterns)) << "wave " << wave << " has no boss";
    }
}

TEST_F(GameDataContent, RowsReadByPositionOrNameExist) {
    const auto costKinds = stringColumn("Upgrade", "CostKind");
    ASSERT_GE(rows("Upgrade").size(), 9u);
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
    for (const auto& [building, count] : lines) {
        EXPECT_TRUE(bldg.contains("bldg_" + building));
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(bldg.contains("bldg_" + building + (i < 10 ? "_0" : "_") + std::to_string(i)))
                << building << i;
    }
    EXPECT_EQ(intColumn("Bldg", "Index").size(), rows("Bldg").size()) << "building numbers repeat";

    const auto skins = intColumn("SkinShop", "Index");
    for (int skin : {1000, 2000, 3000, 4000, 5000}) EXPECT_TRUE(skins.contains(skin)) << skin;
    const auto levels = intColumn("TalentsExp", "LV");
    for (int lv = 1; lv <= 50; ++lv) EXPECT_TRUE(levels.contains(lv)) << lv;
    ASSERT_GE(rows("InfinityReward").size(), 2u);
    for (size_t i = 1; i < rows("InfinityReward").size(); ++i)
        EXPECT_LT((*rows("InfinityReward")[i - 1])["NeedWave"].get<int>(),
                  (*rows("InfinityReward")[i])["NeedWave"].get<int>());
    const auto skills = stringColumn("Skill", "IndexName");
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
        ASSERT_TRUE(shop.contains(pack)) << pack;
        EXPECT_TRUE(shop.at(pack).starts_with("energy_")) << pack << " is " << shop.at(pack);
    }
}

TEST_F(GameDataContent, ItemsBoxesAndGemsReferToRowsThatExist) {
    const auto equipment = intColumn("Equipment", "Index");
    const auto gems = intColumn("Gem", "Index");
    const auto boxes = intColumn("ItemBox", "Index");
    const auto items = intColumn("Item", "Index");
    for (const auto* row : rows("Item")) {
        if ((*row)["Type"] == "Gem") {
            EXPECT_TRUE(gems.contains((*row)["Index"])) << (*row)["Index"];
        }
        if ((*row)["Type"] == "Equipment") {
            EXPECT_TRUE(equipment.contains((*row)["Index"])) << (*row)["Index"];
        }
        if ((*row)["Type"] == "ItemBox") {
            EXPECT_TRUE(boxes.contains((*row)["Index"])) << (*row)["Index"];
        }
    }
    EXPECT_EQ(items.size(), rows("Item").size()) << "item numbers repeat";

    // Every box roll must find candidates: equipment of each tier and rating, gems of each tier.
    std::map<int, int> equipmentTier, gemTier;
    for (const auto* row : rows("Equipment")) equipmentTier[(*row)["Index"]] = (*row)["Tier"];
    for (const auto* row : rows("Gem")) gemTier[(*row)["Index"]] = (*row)["Tier"];
    std::set<std::pair<int, int>> tierAndRating;
    for (const auto* row : rows("Equipment"))
        for (const auto& rating : (*row)["RankRange"]) tierAndRating.emplace((*row)["Tier"], rating);
    std::set<int> gemTiers;
    for (const auto& [index, tier] : gemTier) gemTiers.insert(tier);
    for (const auto* row : rows("ItemBox")) {
        const auto box = (*row)["Index"].get<int>();
        if ((*row)["ItemCnt"].get<int>() > 0) {
            for (const auto& tier : (*row)["GetTierList"])
                for (const auto& rating : (*row)["ItemRank"])
                    EXPECT_TRUE(tierAndRating.contains({tier, rating})) << "box " << box;
        }
        if ((*row)["GemCnt"].get<int>() > 0) {
            for (const auto& tier : (*row)["GemRateRange"])
                EXPECT_TRUE(gemTiers.contains(tier)) << "box " << box;
        }
    }

    std::vector<int> boxRefs;
    for (const auto* row : rows("ChampWave"))
        for (const auto& b : (*row)["DropBoxList"]) boxRefs.push_back(b);
    for (const auto* row : rows("BossBox"))
        boxRefs.insert(boxRefs.end(), {(*row)["BoxNo1"], (*row)["BoxNo2"]});
    for (const auto* row : rows("InfinityReward")) boxRefs.push_back((*row)["BoxNo"]);
    for (const char* column : {"StarBoxList", "StarBoxList2", "StarBoxList3"})
        for (const auto& b : single("EtcStage")[column]) boxRefs.push_back(b);
    for (const auto* row : rows("Stage"))
        if ((*row)["StageRewardChest"].get<int>() != -1) boxRefs.push_back((*row)["StageRewardChest"]);
    for (const auto* row : rows("Shop"))
        if ((*row)["Name"].get<std::string>().starts_with("box_"))
            boxRefs.push_back(static_cast<int>((*row)["BasicVal"][0].get<double>()));
    for (int box : boxRefs) {
        EXPECT_TRUE(boxes.contains(box)) << "box " << box << " has no ItemBox row";
        EXPECT_TRUE(items.contains(box)) << "box " << box << " has no Item row";
    }

    std::vector<int> gemRefs;
    for (const auto* row : rows("GemBox"))
        for (const auto& g : (*row)["GemNo"])
            if (g.get<int>() != 0) gemRefs.push_back(g);
    for (const auto* row : rows("Stage"))
        for (const auto& g : (*row)["GetGemList"]) gemRefs.push_back(g);
    int gemCost[3] = {};
    for (int i = 0; i < 3; ++i)
        for (const auto* row : rows("Upgrade"))
            if ((*row)["CostKind"] == "TowerGem" + std::to_string(i + 1)) gemCost[i] = (*row)["CostFirst"];
    for (int base : {50000, 51000, 52000, 53000, 54000})
        for (int cost : gemCost) gemRefs.push_back(base + cost);
    for (int gem : gemRefs) EXPECT_TRUE(gems.contains(gem) && items.contains(gem)) << "gem " << gem;

    const auto abilities = intColumn("Abilties", "Index");
    const auto suffixes = intColumn("Suffix", "Index");
    auto knownOrNone = [](const std::set<int>& known, int v) { return v == -1 || known.contains(v); };
    for (const auto* row : rows("Equipment")) EXPECT_TRUE(abilities.contains((*row)["AbilitiesIndex"]));
    for (const auto* row : rows("Gem")) {
        EXPECT_TRUE(abilities.contains((*row)["AbilitiesIndex"]));
        for (const auto& s : (*row)["SuffixIndex"])
            EXPECT_TRUE(suffixes.contains(s)) << "gem " << (*row)["Index"];
    }
    for (const char* table : {"Prefix", "Options", "Talents"}) {
        for (const auto* row : rows(table))
            EXPECT_TRUE(abilities.contains((*row)["AbilitiesIndex"])) << table;
    }
    for (const auto* row : rows("Prefix")) EXPECT_TRUE(knownOrNone(suffixes, (*row)["SuffixTargetIndex"]));
    for (const auto* row : rows("Options")) EXPECT_TRUE(knownOrNone(suffixes, (*row)["SuffixIndex"]));
    for (const auto* row : rows("Talents"))
        for (const auto& s : (*row)["SuffixIndex"]) EXPECT_TRUE(suffixes.contains(s)) << (*row)["IndexName"];
    for (const auto* row : rows("SkinShop")) {
        EXPECT_TRUE(knownOrNone(abilities, (*row)["AbilitiesIndex1"])) << (*row)["Index"];
        EXPECT_TRUE(knownOrNone(abilities, (*row)["AbilitiesIndex2"])) << (*row)["Index"];
        EXPECT_TRUE(knownOrNone(suffixes, (*row)["SuffixIndex1"])) << (*row)["Index"];
        EXPECT_TRUE(knownOrNone(suffixes, (*row)["SuffixIndex2"])) << (*row)["Index"];
    }
}

// A bonus without a target row applies to every stat sheet built, monsters included, so a bonus
// that acts on a unit's own sheet must always name who gets it.
TEST_F(GameDataContent, UnitBonusesNameTheirTargets) {
    static const std::set<int> sheetAbilities{1, 2, 3, 4, 5, 6, 21, 22, 23, 29};
    const auto suffixes = intColumn("Suffix", "Index");
    auto expectTarget = [&](const std::string& where, int ability, int suffix) {
        if (sheetAbilities.contains(ability)) {
            EXPECT_TRUE(suffixes.contains(suffix))
                << where << ": ability " << ability << " has no target row";
        }
    };
    for (const auto* row : rows("Equipment"))
        for (const auto& s : (*row)["SuffixIdxList"])
            expectTarget("equipment " + (*row)["Index"].dump(), (*row)["AbilitiesIndex"], s);
    for (const auto* row : rows("Prefix"))
        expectTarget("prefix " + (*row)["Index"].dump(), (*row)["AbilitiesIndex"],
                     (*row)["SuffixTargetIndex"]);
    for (const auto* row : rows("Options"))
        expectTarget("option " + (*row)["Index"].dump(), (*row)["AbilitiesIndex"], (*row)["SuffixIndex"]);
    for (const auto* row : rows("Talents"))
        for (const auto& s : (*row)["SuffixIndex"])
            expectTarget((*row)["IndexName"], (*row)["AbilitiesIndex"], s);
    for (const auto* row : rows("SkinShop")) {
        expectTarget("skin " + (*row)["Index"].dump(), (*row)["AbilitiesIndex1"], (*row)["SuffixIndex1"]);
        expectTarget("skin " + (*row)["Index"].dump(), (*row)["AbilitiesIndex2"], (*row)["SuffixIndex2"]);
    }
    // An option roll only accepts a prefix whose ability row has a description.
    for (const auto* row : rows("Abilties")) EXPECT_FALSE((*row)["Desc"].get<std::string>().empty());
}

TEST_F(GameDataContent, TextIdsAreUniqueAndTranslatedAlike) {
    std::set<std::string> ids;
    for (const auto* row : rows("StringTable")) {
        const auto id = (*row)["id"].get<std::string>();
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(ids.insert(id).second) << "text id " << id << " repeats";
        const auto kor = (*row)["Kor"].get<std::string>();
        for (const char* language : {"Kor", "Eng", "Chn"}) {
            const auto text = (*row)[language].get<std::string>();
            EXPECT_FALSE(text.empty()) << id << " has no " << language << " text";
            EXPECT_EQ(placeholders(text), placeholders(kor))
                << id << " " << language << " placeholders differ";
        }
    }
    // Ids built from table rows at run time.
    for (const auto* row : rows("Bldg"))
        EXPECT_TRUE(ids.contains((*row)["IndexName"])) << (*row)["IndexName"];
    for (const auto* row : rows("Skill"))
        for (const char* prefix : {"UI_Hero_Name_", "UI_Hero_", "UI_Hero_Skill_Name_", "UI_Hero_Skill_"})
            EXPECT_TRUE(ids.contains(prefix + (*row)["IndexName"].get<std::string>())) << (*row)["IndexName"];
    for (const auto* row : rows("CharacterBasic"))
        if ((*row)["Type"].get<std::string>().find("Tower") != std::string::npos) {
            for (const char* prefix : {"UI_Tower_Name_", "UI_Tower_Description_"})
                EXPECT_TRUE(ids.contains(prefix + (*row)["IndexName"].get<std::string>()))
                    << (*row)["IndexName"];
        }
    for (const auto* row : rows("ChampWave")) {
        EXPECT_TRUE(ids.contains("UI_Difficulty_" + (*row)["Difficulty"].get<std::string>()));
        EXPECT_TRUE(ids.contains("Champ_" + (*row)["ChampName"].get<std::string>()));
    }
    for (const auto* row : rows("Shop"))
        EXPECT_TRUE(ids.contains("UI_ShopItemName_" + (*row)["Name"].get<std::string>())) << (*row)["Name"];
}

TEST(GameDataTextScan, FindsLiteralsPassedToTextLookups) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"(label.text = Global::getText("UI_CHEST");)", {"UI_CHEST"}},
        {R"(auto t = Global::getText( "A_1" ) + Global::getText("B");)", {"A_1", "B"}},
        {R"(fmt(TextLoader::GetLocalizedText("UI_Item_{0}", 3));)", {"UI_Item_{0}"}},
        {R"(getText(idVariable); getTextColor("x");)", {}},
        {R"(getText("with \"quote\"");)", {R"(with \"quote\")"}},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(textIdsInSource(source), expected) << source;
}

TEST_F(GameDataContent, EveryTextIdInTheCodeHasItsTexts) {
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto* row : rows("StringTable"))
        texts[(*row)["id"]] = {(*row)["Kor"], (*row)["Eng"], (*row)["Chn"]};
    for (const char* dir :
         {"core", "battle", "combatants", "battle_ui", "lobby", "items", "town", "online"}) {
        const auto root = sourceDir() / dir;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            for (const auto& id : textIdsInSource(readFile(entry.path()))) {
                ASSERT_TRUE(texts.contains(id)) << entry.path() << " looks up text id " << id;
                for (const auto& text : texts[id]) EXPECT_FALSE(text.empty()) << id;
            }
        }
    }
}

}  // namespace
