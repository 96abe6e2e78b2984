/*
 * Checks how bonuses from items, gems, talents, skins and town lines reach a unit's stat sheet. A
 * source names an ability and mostly a Suffix row; a target rule compares that row with the unit,
 * and SetAbilData books the amount either on the sheet or in the static
 * UserItemData::_itemBaseData. The first tests call the target rules and SetAbilData directly; the
 * later ones fill an inventory and run initItemData or initData. Since the static values belong to
 * the sheet built last, they have to be read before another sheet is built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/enums/EnumText.h"
#include "core/saved/UserItemData.h"
#include "core/stats/MyCharacterData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDESuffixData.h"
#include "tests/game/core/stats/StatSheetFixture.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// One Suffix target against one unit row.
struct TargetCase {
    // A name equal to the unit's accepts it whatever the other columns say.
    const char* indexName;
    // Team1 and Team2 are groups of unit types, not values found in a unit row: the first takes
    // Hero and Minion, the second Monster but not Boss.
    const char* type;
    const char* unitType;
    const char* attackType;
    // Has to be one of the units loadTargetRows() loads and also a name in ePrefabs, since
    // expectTargets() looks it up in both.
    const char* unit;
    bool accepts;
};

// Units of every Type, loaded with one Suffix row per case (Index 1000 + case number).
void loadTargetRows(const std::vector<TargetCase>& cases) {
    nlohmann::ordered_json rows;
    // The name is both the row's key and its IndexName, so two units with one name would overwrite
    // each other.
    const auto unit = [&](const char* name, const char* type, const char* unitType, const char* attackType) {
        rows[name] = {{"_gdeSchema", "CharacterBasic"},
                      {"IndexName", name},
                      {"Type", type},
                      {"UnitType", unitType},
                      {"AttackType", attackType}};
    };
    unit("Paladin", "Hero", "Ground", "Melee");
    unit("MinionHumanBow", "Minion", "Ground", "Range");
    unit("Bat", "Monster", "Fly", "Melee");
    unit("RedCannon1", "Tower", "Ground", "Range");
    unit("SlimeRoyal", "Boss", "Ground", "Melee");
    unit("SlimeBlood", "Champ", "Ground", "Melee");
    for (size_t i = 0; i < cases.size(); ++i) {
        const TargetCase& c = cases[i];
        // The case number goes into both key and Index, so each case can be found again by its
        // position in the list.
        rows["suffix" + std::to_string(i)] = {
            {"_gdeSchema", "Suffix"},   {"Index", 1000 + static_cast<int>(i)},
            {"IndexName", c.indexName}, {"Type", c.type},
            {"UnitType", c.unitType},   {"AttackType", c.attackType}};
    }
    // The rows are turned into text and go through the same loader as the hand-written tables.
    loadTablesFromText(rows.dump());
}

// The rule is any callable taking the Suffix row, the unit row and the kind, which lets items and
// talents share the loop.
template <class Rule>
void expectTargets(const std::vector<TargetCase>& cases, Rule rule) {
    loadTargetRows(cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const TargetCase& c = cases[i];
        // Uses the same 1000 + i as loadTargetRows(); the two must change together.
        const GDESuffixData* suffix = DBLoader::GetSuffixData(1000 + static_cast<int>(i));
        const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(c.unit);
        // A failed ASSERT leaves only this helper, and it compiles only because the helper returns
        // void. It keeps the dereferences below away from null rows.
        ASSERT_TRUE(suffix != nullptr && row != nullptr);
        // The enum lookup is dereferenced without a check, so a unit name unknown to ePrefabs must
        // not appear in the cases.
        EXPECT_EQ(rule(*suffix, *row, *EnumFromName<ePrefabs>(c.unit)), c.accepts)
            << "case " << i << ": '" << c.indexName << "' '" << c.type << "' '" << c.unitType << "' '"
            << c.attackType << "' on " << c.unit;
    }
}

// The order of tests matters: the unit's own name wins, then a unit type, and Type counts only
// when no unit type is given. So Hero with Fly accepts the Bat, a Monster, because Fly matches. An
// attack type narrows whichever test is used. Type is matched as a part of the row's text, which
// is why Tow accepts a Tower.
TEST(StatTargetRules, ItemsGemsAndSkins) {
    expectTargets(
        {
            // Type only: the type test.
            {"", "Team1", "", "", "Paladin", true},
            {"", "Team1", "", "", "MinionHumanBow", true},
            {"", "Team1", "", "", "Bat", false},
            {"", "Team1", "", "", "RedCannon1", false},
            {"", "Team2", "", "", "Bat", true},
            {"", "Team2", "", "", "SlimeRoyal", false},
            {"", "Team2", "", "", "Paladin", false},
            {"", "Hero", "", "", "Paladin", true},
            {"", "Hero", "", "", "Bat", false},
            {"", "Tow", "", "", "RedCannon1",
             true},  // a part of the row's Type
                     // Unit type without attack type: the type is not consulted.
            {"", "", "Fly", "", "Bat", true},
            {"", "", "Fly", "", "Paladin", false},
            {"", "Hero", "Fly", "", "Bat", true},
            {"", "Hero", "Ground", "", "RedCannon1", true},
            // Unit type and attack type.
            {"", "", "Ground", "Range", "MinionHumanBow", true},
            {"", "", "Ground", "Range", "Paladin", false},
            {"", "", "Ground", "Range", "Bat", false},
            {"", "Monster", "Ground", "Range", "RedCannon1", true},
            // Type and attack type.
            {"", "Hero", "", "Melee", "Paladin", true},
            {"", "Hero", "", "Range", "Paladin", false},
            {"", "Team1", "", "Range", "MinionHumanBow", true},
            {"", "Team1", "", "Range", "RedCannon1", false},
            // Attack type only.
            {"", "", "", "Melee", "Bat", true},
            {"", "", "", "Melee", "RedCannon1", false},
            // No target columns: only the kind's own name.
            {"", "", "", "", "Paladin", false},
            {"Paladin", "", "", "", "Paladin", true},
            {"Warrior", "", "", "", "Paladin", false},
            {"Bat", "Hero", "Ground", "Range", "Bat", true},
        },
        MyCharacterData::IsItemTarget);
}

// Talents differ from items in how they use the unit type. On a Monster row it decides, as it does
// for items. On other rows it works only with both Type and attack type present, and then it is
// not compared: Team1, Fly and Range accept the bowman, who is Ground, while Hero with Ground
// alone refuses the Paladin.
TEST(StatTargetRules, Talents) {
    expectTargets(
        {
            // Type only.
            {"", "Team1", "", "", "Paladin", true},
            {"", "Team1", "", "", "Bat", false},
            {"", "Team2", "", "", "Bat", true},
            // Unit type on a monster row, without attack type: the type is not consulted.
            {"", "", "Fly", "", "Bat", true},
            {"", "Hero", "Fly", "", "Bat", true},
            {"", "", "Ground", "", "Bat", false},
            // Unit type and attack type on a monster row.
            {"", "", "Fly", "Melee", "Bat", true},
            {"", "", "Fly", "Range", "Bat", false},
            {"", "Hero", "Fly", "Melee", "Bat", true},
            // Unit type without type outside the monsters: never.
            {"", "", "Ground", "", "Paladin", false},
            {"", "", "Ground", "Melee", "Paladin", false},
            {"", "", "Ground", "", "SlimeRoyal", false},
            // Type and unit type outside the monsters, without attack type: never.
            {"", "Hero", "Ground", "", "Paladin", false},
            {"", "Boss", "Ground", "", "SlimeRoyal", false},
            // Type, unit type and attack type outside the monsters: the unit type is not compared.
            {"", "Hero", "Ground", "Melee", "Paladin", true},
            {"", "Hero", "Ground", "Range", "Paladin", false},
            {"", "Team1", "Fly", "Range", "MinionHumanBow", true},
            {"", "Champ", "Fly", "Melee", "SlimeBlood", true},
            {"", "Team2", "Ground", "Melee", "Paladin", false},
            // Type and attack type.
            {"", "Hero", "", "Melee", "Paladin", true},
            {"", "Hero", "", "Range", "Paladin", false},
            // Attack type only.
            {"", "", "", "Range", "RedCannon1", true},
            {"", "", "", "Range", "Bat", false},
            // No target columns: only the kind's own name, which wins over every other column;
            // another kind's name leaves the other columns to decide.
            {"", "", "", "", "Paladin", false},
            {"Paladin", "", "", "", "Paladin", true},
            {"Paladin", "", "Fly", "", "Paladin", true},
            {"Warrior", "Hero", "", "", "Paladin", true},
        },
        MyCharacterData::IsTalentTarget);
}

TEST(StatAbilities, EachAbilityRaisesItsField) {
    struct Case {
        int ability;
        // The sheet field this ability raises, or null if it raises none there.
        float sItemStat::*sheetField;
        // The same for the values shared by the whole game; both pointers are null for abilities
        // that change nothing.
        float sItemBaseData::*gameField;
        // 0.2 means the amount is a percentage stored as a fraction, 20 / 100; 20 means it is
        // added as it stands.
        float expected;  // from an amount of 20
    };
    // Abilities 3 and 22 both feed the HP percentage. Numbers 12, 0 and 99 have to pass without
    // changing anything.
    const std::vector<Case> cases = {
        {1, &sItemStat::_itemAttackDamage, nullptr, 0.2f},
        {2, &sItemStat::_itemMoveSpeed, nullptr, 20},
        {3, &sItemStat::_itemHpPercent, nullptr, 0.2f},
        {22, &sItemStat::_itemHpPercent, nullptr, 0.2f},
        {4, &sItemStat::_itemAttackRange, nullptr, 20},
        {5, &sItemStat::_itemAttackMaxCount, nullptr, 20},
        {6, &sItemStat::_itemAttackSpeed, nullptr, 20},
        {21, &sItemStat::_itemSkillDamage, nullptr, 20},
        {23, &sItemStat::_itemSkillCost, nullptr, 20},
        {29, &sItemStat::_itemSkillCoolTime, nullptr, 20},
        {7, nullptr, &sItemBaseData::_itemVictoryAddGoldPercent, 0.2f},
        {8, nullptr, &sItemBaseData::_itemVictoryAddRes, 20},
        {9, nullptr, &sItemBaseData::_itemWorkerGetAmount, 0.2f},
        {10, nullptr, &sItemBaseData::_itemWorkerGetSpeed, 0.2f},
        {11, nullptr, &sItemBaseData::_itemManaSpeed, 0.2f},
        {14, nullptr, &sItemBaseData::_itemWaveSpawPercent, 0.2f},
        {17, nullptr, &sItemBaseData::_itemStartAutoManaPercent, 20},
        {18, nullptr, &sItemBaseData::_itemWaveJumpPercent, 20},
        {19, nullptr, &sItemBaseData::_itemWaveJumpCnt, 20},
        {20, nullptr, &sItemBaseData::_itemReturnAddStone, 0.2f},
        {25, nullptr, &sItemBaseData::_itemGameSpeed, 20},
        {31, nullptr, &sItemBaseData::_itemVictoryAddStone, 20},
        {12, nullptr, nullptr, 0},
        {0, nullptr, nullptr, 0},
        {99, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        // The shared values are static, so without this the field raised by one ability would
        // still be set in the next case.
        UserItemData::_itemBaseData.Clear();
        MyCharacterData sheet;
        sheet.SetAbilData(c.ability, 20);
        sItemStat sheetExpected;
        sItemBaseData gameExpected;
        // Everything except the named field stays at its default, so comparing whole structs also
        // catches an amount booked in a second place.
        if (c.sheetField) sheetExpected.*c.sheetField = c.expected;
        if (c.gameField) gameExpected.*c.gameField = c.expected;
        EXPECT_EQ(sheet._myItemStat, sheetExpected) << "ability " << c.ability;
        EXPECT_EQ(UserItemData::_itemBaseData, gameExpected) << "ability " << c.ability;
    }
}

TEST(StatAbilities, PlaySpeedKeepsTheFastest) {
    // The largest amount wins in either order, and nothing is summed: 2.5 and 3 give 3, not 5.5.
    for (const std::vector<float>& amounts : {std::vector<float>{2.5f, 3}, {3, 2.5f}, {3, 3, 2.5f}}) {
        // A 3 left over from the list before would hide a wrong result in this one.
        UserItemData::_itemBaseData.Clear();
        MyCharacterData sheet;
        for (float amount : amounts) sheet.SetAbilData(25, amount);
        EXPECT_EQ(UserItemData::_itemBaseData._itemGameSpeed, 3);
    }
}

using StatBonusTest = StatSheetFixture;

// Every Suffix row used below: 201 Team1, 202 Team2, 203 Hero, 204 Minion, 205 Tower, 208 Fly,
// 212 Base, 222 MinionHumanBow. Ability 1 is attack %, 2 move speed, 3 HP %, 4 range.

TEST_F(StatBonusTest, UpgradesRaiseTheMainOptionOnly) {
    // Equipment 10001: UpgradeValue 0.6.
    equip(0, 10001, 3, {option(2, 203, 0.5f), option(4, 203, 0.5f), option(2, 203, 0.25f)});
    MyCharacterData sheet("Paladin");
    sheet.initItemData(kind(1500));
    // Options with the same ability add up: 0.5 + 0.6 * 3 = 2.3 for the first, then 0.25 for the
    // third without any upgrade share. The comparison is exact, so the sum is written in the order
    // in which the amounts are applied.
    EXPECT_EQ(sheet._myItemStat._itemMoveSpeed, (0.5f + 0.6f * 3) + 0.25f);
    // The second option stays at 0.5 although the item has three upgrades.
    EXPECT_EQ(sheet._myItemStat._itemAttackRange, 0.5f);
}

TEST_F(StatBonusTest, ItemOptionsWithoutSuffixApplyAndWithoutAbilityDoNot) {
    // Ability 99 has no row and is dropped. Suffix 9999 has none either, but that counts as no
    // restriction, so its 0.5 applies. Suffix 205 exists and targets towers, so the Paladin is
    // refused; the sum is 0.5 and not 0.75.
    equip(0, 10001, 0, {option(99, 201, 5), option(4, 9999, 0.5f), option(4, 205, 0.25f)});
    MyCharacterData sheet("Paladin");
    sheet.initItemData(kind(1500));
    EXPECT_EQ(sheet._myItemStat, (sItemStat{0, 0, 0.5f, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StatBonusTest, AnItemWithoutEquipmentRowAddsNothing) {
    // Both options would suit the Paladin, so the missing 10 % attack can only come from the
    // unknown item.
    equip(0, 424242, 2, {option(1, 201, 10)});
    equip(1, 10001, 0, {option(4, 201, 0.5f)});
    MyCharacterData sheet("Paladin");
    sheet.initItemData(kind(1500));
    EXPECT_EQ(sheet._myItemStat._itemAttackDamage, 0);
    // The loop goes on to the next slot after the unknown item.
    EXPECT_EQ(sheet._myItemStat._itemAttackRange, 0.5f);
}

TEST_F(StatBonusTest, Team1GemRaisesHeroesAndMinionsOnly) {
    socket(0, 54005);  // HP +5 % on Team1
    socket(1, 777);    // no Gem row: skipped
    struct Case {
        const char* name;
        int kind;
        float hp;
    };
    // One unit of each type: the hero and the minion get 5 / 100, the monster and the tower
    // nothing.
    for (const Case& c : std::vector<Case>{{"Paladin", 1500, 0.05f},
                                           {"MinionHumanSword", 1300, 0.05f},
                                           {"Goblin", 1110, 0},
                                           {"RedCannon1", 1302, 0}}) {
        MyCharacterData sheet(c.name);
        sheet.initItemData(kind(c.kind));
        EXPECT_EQ(sheet._myItemStat._itemHpPercent, c.hp) << c.name;
    }
}

TEST_F(StatBonusTest, HpPercentScalesTheWholeHp) {
    equip(0, 10001, 0, {option(3, 203, 20)});
    MyCharacterData sheet("Paladin");
    sheet.initItemData(kind(1500));
    // These parts are set by hand after the bonuses; getHP() combines the fields at the moment it
    // is called.
    sheet._baseHP = 1000;
    sheet._baseEnhanceHP = 200;
    sheet._myDeltaStat._deltaHP = -200;
    EXPECT_EQ(sheet._myItemStat._itemHpPercent, 0.2f);
    // The percentage comes last, over base, enhancement and status effect together: (1000 + 200 -
    // 200) * 1.2 = 1200. Taking the 200 off after scaling would give 1240.
    EXPECT_EQ(sheet.getHP(), 1200);
}

TEST_F(StatBonusTest, TalentsApplyLevelTimesValuePerAcceptingTarget) {
    setTalent("TALENTS_8", 4);   // ability 21, 5 a level, Hero
    setTalent("TALENTS_17", 9);  // no targets: nothing
    // Level 0 is a talent not learned, which multiplies its value to nothing.
    setTalent("TALENTS_3", 0);
    MyCharacterData hero("Paladin");
    hero.initItemData(kind(1500));
    // Four levels of 5 give 20, in the skill damage field. Neither the talent without targets nor
    // the one at level 0 leaves a trace.
    EXPECT_EQ(hero._myItemStat, (sItemStat{0, 0, 0, 0, 0, 20, 0, 0, 0}));
    MyCharacterData minion("MinionHumanSword");
    minion.initItemData(kind(1300));
    // The minion is on Team1 as well, but the talent targets Hero alone.
    EXPECT_EQ(minion._myItemStat, sItemStat{});
}

// Suffix 209 restricts only the unit type, the case where the item rule and the talent rule
// disagree. Suffix 555 is referred to but has no row, and the gem has three targets but only two
// amounts.
constexpr const char* kUnitTypeOnlyTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue"},
    "Paladin": {"_gdeSchema": "CharacterBasic", "IndexName": "Paladin", "Type": "Hero", "UnitType": "Ground",
                "AttackType": "Melee", "Reinforce1": "None", "Reinforce2": "None"},
    "Goblin": {"_gdeSchema": "CharacterBasic", "IndexName": "Goblin", "Type": "Monster", "UnitType": "Ground",
               "AttackType": "Melee", "Reinforce1": "None", "Reinforce2": "None"},
    "Ground": {"_gdeSchema": "Suffix", "Index": 209, "UnitType": "Ground"},
    "Attack": {"_gdeSchema": "Abilties", "Index": 1},
    "Talent": {"_gdeSchema": "Talents", "IndexName": "TALENTS_1", "AbilitiesIndex": 1, "IncreaseValue": 10.0,
               "SuffixIndex": [209, 209, 555]},
    "Shield": {"_gdeSchema": "Equipment", "Index": 10001},
    "Twin": {"_gdeSchema": "Gem", "Index": 50001, "AbilitiesIndex": 1, "SuffixIndex": [209, 555, 209],
             "StatRange": [10.0, 20.0]}
})";

TEST_F(StatBonusTest, UnitTypeTargetsReachHeroesThroughItemsButNotThroughTalents) {
    // Replaces the tables the fixture started with, so only the rows above can give a bonus.
    loadTablesFromText(kUnitTypeOnlyTables);
    setTalent("TALENTS_1", 1);
    struct Case {
        const char* name;
        int kind;
        float attack;
    };
    // The talent has two accepting entries and one without Suffix row, which applies too.
    for (const Case& c : std::vector<Case>{{"Paladin", 1500, 0.1f}, {"Goblin", 1110, 0.1f + 0.1f + 0.1f}}) {
        MyCharacterData sheet(c.name);
        sheet.initItemData(kind(c.kind));
        EXPECT_EQ(sheet._myItemStat._itemAttackDamage, c.attack) << "talent on " << c.name;
    }

    // The talent is switched off so that the item alone accounts for the attack below.
    setTalent("TALENTS_1", 0);
    equip(0, 10001, 0, {option(1, 209, 10)});
    MyCharacterData hero("Paladin");
    hero.initItemData(kind(1500));
    // The same Suffix 209 that the talent rule refused for this hero is accepted by the item rule.
    EXPECT_EQ(hero._myItemStat._itemAttackDamage, 0.1f) << "item on Paladin";
}

TEST_F(StatBonusTest, GemEntriesNeedATargetAndAnAmount) {
    loadTablesFromText(kUnitTypeOnlyTables);
    // Entry 0 applies 10; entry 1 has no Suffix row; entry 2 has no StatRange and is skipped.
    socket(0, 50001);
    MyCharacterData sheet("Paladin");
    sheet.initItemData(kind(1500));
    // Gems are stricter than items and talents: an entry whose Suffix has no row is refused
    // instead of applied, so the 20 of entry 1 is not added to the 10 of entry 0.
    EXPECT_EQ(sheet._myItemStat._itemAttackDamage, 0.1f);
}

TEST_F(StatBonusTest, SkinsApplyEachPairToItsTargets) {
    wearSkin(1005);   // Base HP +10 %, Team1 victory gold +1 %
    wearSkin(2003);   // MinionHumanBow attack +6 %
    wearSkin(1000);   // no abilities
    wearSkin(31337);  // no SkinShop row: skipped
    MyCharacterData castle("BaseBlank");
    castle.initItemData(kind(0));
    // Of the three bonuses worn, the castle takes only the one aimed at Base, 10 / 100 in the HP
    // percentage.
    EXPECT_EQ(castle._myItemStat, (sItemStat{0, 0, 0, 0, 0, 0, 0, 0, 0.1f}));
    // The gold bonus sits on the castle skin but targets Team1, so the castle's own sheet does not
    // raise it. Who wears the skin does not matter, only who the sheet is for.
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0);

    MyCharacterData bowman("MinionHumanBow");
    bowman.initItemData(kind(1301));
    EXPECT_EQ(bowman._myItemStat, (sItemStat{0.06f, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Building the bowman's sheet fills the shared value, since a minion belongs to Team1.
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0.01f);
}

TEST_F(StatBonusTest, LaboratoryLowersOnlyChampions) {
    setTownLine("bldg_lab_01", 3);
    setTownLine("bldg_lab_02", 2);  // UpgradeVal 5
    setTownLine("bldg_lab_03", 4);
    setTownLine("bldg_lab_04", 1);
    MyCharacterData champion("SlimeBlood");
    champion.initItemData(kind(1148));
    // The lines lower a champion: attack by 20 %, skill damage by 5 and HP by 10 %.
    EXPECT_EQ(champion._myItemStat, (sItemStat{-0.2f, 0, 0, 0, 0, -5, 0, 0, -0.1f}));
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddStone, -3);
    // The SlimeRoyal shares the range of monster kinds with the champion, yet as a Boss it is left
    // alone; the row's Type decides, not the kind's number.
    for (const auto& [name, value] : std::vector<std::pair<const char*, int>>{
             {"Goblin", 1110}, {"SlimeRoyal", 1104}, {"Paladin", 1500}, {"RedCannon1", 1302}}) {
        MyCharacterData sheet(name);
        sheet.initItemData(kind(value));
        EXPECT_EQ(sheet._myItemStat, sItemStat{}) << name;
        // The champion's -3 is gone as well, so building a sheet clears the shared values before
        // it fills them.
        EXPECT_EQ(UserItemData::_itemBaseData, sItemBaseData{}) << name;
    }
}

TEST_F(StatBonusTest, EverySheetReadsTheLaboratoryLines) {
    // The constructor is enough: initItemData is not called, and the unit is a hero on whom these
    // lines have no effect.
    MyCharacterData sheet("Paladin");
    for (const char* line : {"bldg_lab_01", "bldg_lab_02", "bldg_lab_03", "bldg_lab_04"}) {
        EXPECT_NE(UserTownData::_upgradeData.Find(line), nullptr) << line;
    }
    // The entries are looked up twice, in memory above and here in the stored dictionary, so they
    // have also been written to the preferences.
    const auto stored = PlayerPrefEx::getDic<std::string, int32_t>("_upgradeData");
    EXPECT_TRUE(stored.ContainsKey("bldg_lab_04"));
}

TEST_F(StatBonusTest, GameWideValuesAreThoseOfTheLastSheetBuilt) {
    setTalent("TALENTS_6", 2);  // victory gold +10 % on Team1
    equip(0, 10001, 0,
          {option(11, 202, 4), option(25, 201, 2.5f)});  // WP speed on Team2, play speed on Team1
    MyCharacterData hero("Paladin");
    hero.initData(5, 0, 0, 0, kind(1500));
    // Two levels of 5 % give 0.1, and the play speed is kept as it stands. The WP speed option
    // targets Team2 and leaves no trace.
    EXPECT_EQ(UserItemData::_itemBaseData, (sItemBaseData{0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.5f, 0}));

    MyCharacterData monster("Goblin");
    monster.initData(5, 0, 0, 0, kind(1110));
    // The hero's gold and play speed are gone, and 4 / 100 for the WP speed takes their place.
    // Code that needs the hero's values has to read them before this sheet is built.
    EXPECT_EQ(UserItemData::_itemBaseData, (sItemBaseData{0, 0, 0, 0, 0, 0.04f, 0, 0, 0, 0, 0, 0, 0}));

    // Rebuilding only the bonuses of a sheet refills them too.
    hero.initItemData(kind(1500));
    // The same sheet object can be used again: its bonuses are worked out anew from the inventory,
    // and the monster's WP speed is cleared.
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0.1f);
    EXPECT_EQ(UserItemData::_itemBaseData._itemManaSpeed, 0);
}

}  // namespace
