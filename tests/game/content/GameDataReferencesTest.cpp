// Content check of the shipped data tables: shapes, counts, keys and the cross-references the game
// follows at run time, so broken data fails here and not in front of the player.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/content/GameDataContent.h"

namespace {

using namespace gamedata;

// Follows numbers from one table to the next: items to their detail rows, box rolls to candidates,
// rewards to boxes and gems, and bonuses to ability and suffix rows.
TEST_F(GameDataContent, ItemsBoxesAndGemsReferToRowsThatExist) {
    const auto equipment = intColumn("Equipment", "Index");
    const auto gems = intColumn("Gem", "Index");
    const auto boxes = intColumn("ItemBox", "Index");
    const auto items = intColumn("Item", "Index");
    // Type picks the table that must hold a row with the same Index, so an item and its details
    // share one number. Other types are not looked up.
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
    // Lists each tier and rating that some equipment covers: Tier 3 with RankRange [1, 2] adds (3,
    // 1) and (3, 2).
    for (const auto* row : rows("Equipment"))
        for (const auto& rating : (*row)["RankRange"]) tierAndRating.emplace((*row)["Tier"], rating);
    std::set<int> gemTiers;
    for (const auto& [index, tier] : gemTier) gemTiers.insert(tier);
    for (const auto* row : rows("ItemBox")) {
        const auto box = (*row)["Index"].get<int>();
        // A box that gives no equipment may list tiers without candidates, as its lists are not
        // checked.
        if ((*row)["ItemCnt"].get<int>() > 0) {
            // Each tier is tried with each rating, so GetTierList [1, 2] with ItemRank [3, 4]
            // needs candidates for four pairs.
            for (const auto& tier : (*row)["GetTierList"])
                for (const auto& rating : (*row)["ItemRank"])
                    EXPECT_TRUE(tierAndRating.contains({tier, rating})) << "box " << box;
        }
        if ((*row)["GemCnt"].get<int>() > 0) {
            // Gems are matched by tier alone; no rating is involved.
            for (const auto& tier : (*row)["GemRateRange"])
                EXPECT_TRUE(gemTiers.contains(tier)) << "box " << box;
        }
    }

    // Box numbers from six tables are gathered in one list, so all of them face the same two
    // checks below. A new column that names boxes should be added here.
    std::vector<int> boxRefs;
    for (const auto* row : rows("ChampWave"))
        for (const auto& b : (*row)["DropBoxList"]) boxRefs.push_back(b);
    for (const auto* row : rows("BossBox"))
        boxRefs.insert(boxRefs.end(), {(*row)["BoxNo1"], (*row)["BoxNo2"]});
    for (const auto* row : rows("InfinityReward")) boxRefs.push_back((*row)["BoxNo"]);
    for (const char* column : {"StarBoxList", "StarBoxList2", "StarBoxList3"})
        for (const auto& b : single("EtcStage")[column]) boxRefs.push_back(b);
    // -1 marks a stage without a chest and is left out.
    for (const auto* row : rows("Stage"))
        if ((*row)["StageRewardChest"].get<int>() != -1) boxRefs.push_back((*row)["StageRewardChest"]);
    // Only for names that start with box_ is the first BasicVal entry taken as a box number. It is
    // read as a double and then cut to an int.
    for (const auto* row : rows("Shop"))
        if ((*row)["Name"].get<std::string>().starts_with("box_"))
            boxRefs.push_back(static_cast<int>((*row)["BasicVal"][0].get<double>()));
    // A box needs two rows under one number, its contents in ItemBox and its entry in Item.
    for (int box : boxRefs) {
        EXPECT_TRUE(boxes.contains(box)) << "box " << box << " has no ItemBox row";
        EXPECT_TRUE(items.contains(box)) << "box " << box << " has no Item row";
    }

    std::vector<int> gemRefs;
    // 0 marks an unused slot in GemNo. The stage lists below have no such exception, so a 0 there
    // is looked up like any other number.
    for (const auto* row : rows("GemBox"))
        for (const auto& g : (*row)["GemNo"])
            if (g.get<int>() != 0) gemRefs.push_back(g);
    for (const auto* row : rows("Stage"))
        for (const auto& g : (*row)["GetGemList"]) gemRefs.push_back(g);
    int gemCost[3] = {};
    // Picks up CostFirst of TowerGem1 to TowerGem3. If several rows share a kind, the last one
    // counts.
    for (int i = 0; i < 3; ++i)
        for (const auto* row : rows("Upgrade"))
            if ((*row)["CostKind"] == "TowerGem" + std::to_string(i + 1)) gemCost[i] = (*row)["CostFirst"];
    // Each of the five bases is combined with each of the three costs, fifteen gems in all. A cost
    // of 2 asks for 50002, 51002 and so on up to 54002.
    for (int base : {50000, 51000, 52000, 53000, 54000})
        for (int cost : gemCost) gemRefs.push_back(base + cost);
    for (int gem : gemRefs) EXPECT_TRUE(gems.contains(gem) && items.contains(gem)) << "gem " << gem;

    // Table names must match the _gdeSchema text in the data letter for letter. rows gives an
    // empty list for an unknown name, so a loop over a misspelt table would check nothing.
    const auto abilities = intColumn("Abilties", "Index");
    const auto suffixes = intColumn("Suffix", "Index");
    // Used where a column may hold -1 for no reference. Columns checked with a plain contains must
    // name a real row.
    auto knownOrNone = [](const std::set<int>& known, int v) { return v == -1 || known.contains(v); };
    for (const auto* row : rows("Equipment")) EXPECT_TRUE(abilities.contains((*row)["AbilitiesIndex"]));
    for (const auto* row : rows("Gem")) {
        EXPECT_TRUE(abilities.contains((*row)["AbilitiesIndex"]));
        // Gem suffixes form a list in which each entry must exist; -1 is not accepted here.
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
    // A skin has two pairs of ability and suffix, and each of the four numbers may be -1 on its
    // own. Whether an ability may go without a suffix is checked in UnitBonusesNameTheirTargets.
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
    // The ability numbers that need a target; the others pass with any suffix.
    static const std::set<int> sheetAbilities{1, 2, 3, 4, 5, 6, 21, 22, 23, 29};
    const auto suffixes = intColumn("Suffix", "Index");
    // Ability 5 with suffix -1 fails, as -1 is no Suffix row, while ability 7 with suffix -1
    // passes because 7 is not in the set.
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
        // Each ability is checked with the suffix of its own slot, so a target in slot 2 does not
        // make up for a missing one in slot 1.
        expectTarget("skin " + (*row)["Index"].dump(), (*row)["AbilitiesIndex1"], (*row)["SuffixIndex1"]);
        expectTarget("skin " + (*row)["Index"].dump(), (*row)["AbilitiesIndex2"], (*row)["SuffixIndex2"]);
    }
    // An option roll only accepts a prefix whose ability row has a description.
    for (const auto* row : rows("Abilties")) EXPECT_FALSE((*row)["Desc"].get<std::string>().empty());
}

// Checks the string table itself first and collects its ids, then looks up the ids that are put
// together from names in other tables.
TEST_F(GameDataContent, TextIdsAreUniqueAndTranslatedAlike) {
    std::set<std::string> ids;
    for (const auto* row : rows("StringTable")) {
        const auto id = (*row)["id"].get<std::string>();
        EXPECT_FALSE(id.empty());
        EXPECT_TRUE(ids.insert(id).second) << "text id " << id << " repeats";
        // The Korean text is the reference for placeholders. In its own turn it is compared with
        // itself, so there only the check for empty text can fail.
        const auto kor = (*row)["Kor"].get<std::string>();
        for (const char* language : {"Kor", "Eng", "Chn"}) {
            const auto text = (*row)[language].get<std::string>();
            EXPECT_FALSE(text.empty()) << id << " has no " << language << " text";
            // Sets are compared, so a translation may reorder or repeat placeholders: "{0} of {1}"
            // agrees with "{1}: {0}" but not with "{0}".
            EXPECT_EQ(placeholders(text), placeholders(kor))
                << id << " " << language << " placeholders differ";
        }
    }
    // Ids built from table rows at run time.
    for (const auto* row : rows("Bldg"))
        EXPECT_TRUE(ids.contains((*row)["IndexName"])) << (*row)["IndexName"];
    // Each skill row needs four texts, all ending in its IndexName, so renaming a skill means
    // renaming four ids.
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
        // The table value is appended unchanged, capitals included: HARD needs the id
        // UI_Difficulty_HARD.
        EXPECT_TRUE(ids.contains("UI_Difficulty_" + (*row)["Difficulty"].get<std::string>()));
        EXPECT_TRUE(ids.contains("Champ_" + (*row)["ChampName"].get<std::string>()));
    }
    for (const auto* row : rows("Shop"))
        EXPECT_TRUE(ids.contains("UI_ShopItemName_" + (*row)["Name"].get<std::string>())) << (*row)["Name"];
}

// A plain TEST without the fixture, so it runs without loading any data tables.
TEST(GameDataTextScan, FindsLiteralsPassedToTextLookups) {
    // The cases cover a lookup with a further argument, spaces inside the parentheses and two
    // lookups on one line. A variable as argument and the longer name getTextColor must give
    // nothing, and escaped quotes must neither end the literal nor lose their backslashes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"(label.text = Global::getText("UI_CHEST");)", {"UI_CHEST"}},
        {R"(auto t = Global::getText( "A_1" ) + Global::getText("B");)", {"A_1", "B"}},
        {R"(fmt(TextLoader::GetLocalizedText("UI_Item_{0}", 3));)", {"UI_Item_{0}"}},
        {R"(getText(idVariable); getTextColor("x");)", {}},
        {R"(getText("with \"quote\"");)", {R"(with \"quote\")"}},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(textIdsInSource(source), expected) << source;
}

// Scans the program's own source text for lookups, so an id without a row shows up even if no test
// runs the code that uses it.
TEST_F(GameDataContent, EveryTextIdInTheCodeHasItsTexts) {
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto* row : rows("StringTable"))
        texts[(*row)["id"]] = {(*row)["Kor"], (*row)["Eng"], (*row)["Chn"]};
    for (const char* dir :
         {"core", "battle", "combatants", "battle_ui", "lobby", "items", "town", "online"}) {
        const auto root = sourceDir() / dir;
        // recursive_directory_iterator would throw on a directory that does not exist.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // Works on the raw text, so a lookup inside a comment counts as well.
            for (const auto& id : textIdsInSource(readFile(entry.path()))) {
                // Must stop the test before texts[id], which would add an empty list for an
                // unknown id and leave the loop nothing to check.
                ASSERT_TRUE(texts.contains(id)) << entry.path() << " looks up text id " << id;
                for (const auto& text : texts[id]) EXPECT_FALSE(text.empty()) << id;
            }
        }
    }
}

}  // namespace
