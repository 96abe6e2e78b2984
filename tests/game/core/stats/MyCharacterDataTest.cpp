/*
 * Checks how a unit's stat sheet is built and read. Small JSON tables isolate single rules: which
 * factor an enhancement uses, how getters combine base, reinforcement, status and item parts, and
 * what happens when a row is missing. The later tests run initData over the shipped tables with
 * one shared inventory, so growth, enhancement, reinforcement and bonuses all meet in the getters.
 * Tables and inventory must be in place before initData, which reads them while it fills the
 * sheet.
 */
#include "core/stats/MyCharacterData.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/UserItemData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "tests/game/core/stats/StatSheetFixture.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// Keeps the exact bit pattern of the float, so results that print alike but differ in the last
// place count as different.
uint32_t bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The message adds the decimal value, since a hex mismatch alone is hard to read. The argument is
// evaluated again when the check fails, so it should have no side effects.
#define EXPECT_BITS(value, expected) \
    EXPECT_EQ(bits(value), static_cast<uint32_t>(expected)) << #value << " = " << (value)

// Factors that are exact in binary, so each kind's result shows which one it used.
constexpr const char* kEnhanceTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "MonEnhanceAtkVal": 0.25, "MonEnhanceHpVal": 0.5,
              "UnitEnhanceVal": 0.125, "MinionEnhanceVal": 0.0625, "GateEnhanceVal": 0.03125}
})";

TEST(MyCharacterDataEnhance, EachRangeOfKindsUsesItsFactor) {
    loadTablesFromText(kEnhanceTables);
    struct Case {
        int kind;
        float damage;  // at level 2 on attack 100
        float hp;      // at level 2 on HP 1000; 7 is the value before
    };
    // Each result is level * base * factor. Kind 1100 gives 2 * 100 * 0.25 = 50 damage and 2 *
    // 1000 * 0.5 = 1000 HP; kind 1300 gives 2 * 100 * 0.0625 = 12.5; the others take 0.125 and
    // give 25. Kinds 1099 and 1300 lie just outside the range that also sets HP, and 1332 and 1335
    // just outside the pair 1333 and 1334.
    const std::vector<Case> cases = {
        {1099, 25, 7},   {1100, 50, 1000}, {1148, 50, 1000}, {1299, 50, 1000}, {1300, 12.5, 7},
        {1301, 12.5, 7}, {1302, 25, 7},    {1332, 25, 7},    {1333, 12.5, 7},  {1334, 12.5, 7},
        {1335, 25, 7},   {1500, 25, 7},    {-1, 25, 7},      {0, 25, 7},
    };
    for (const Case& c : cases) {
        // A new sheet for each case, so an HP value written by one kind cannot show up under the
        // next.
        MyCharacterData sheet;
        sheet._baseAttackDamage = 100;
        sheet._baseHP = 1000;
        sheet._baseEnhanceHP = 7;
        sheet.initEnhancePower(2, kind(c.kind));
        EXPECT_EQ(sheet._baseEnhanceDamage, c.damage) << "kind " << c.kind;
        EXPECT_EQ(sheet._baseEnhanceHP, c.hp) << "kind " << c.kind;
    }
}

TEST(MyCharacterDataEnhance, GateHpUsesTheGateFactor) {
    loadTablesFromText(kEnhanceTables);
    MyCharacterData sheet;
    sheet._baseHP = 1000;
    sheet.initEnhanceHp(4);
    // 4 * 1000 * 0.03125 = 125, which getHP() then adds to the base of 1000.
    EXPECT_EQ(sheet._baseEnhanceHP, 125);
    EXPECT_EQ(sheet.getHP(), 1125);
}

TEST(MyCharacterDataEnhance, NoExtraValueRowLeavesTheEnhancement) {
    loadTablesFromText("{}");
    MyCharacterData sheet;
    sheet._baseAttackDamage = 100;
    sheet._baseEnhanceDamage = 3;
    sheet.initEnhancePower(2, kind(1301));
    // The old 3 stays; treating the missing factor as zero would have cleared it.
    EXPECT_EQ(sheet._baseEnhanceDamage, 3);
}

TEST(MyCharacterData, AttackMaxCountTruncatesOnlyTheItemBonus) {
    struct Case {
        float item;
        int expected;
    };
    // Base 3, reinforcement 2, status effect -1.
    const std::vector<Case> cases = {{0, 4}, {1.9f, 5}, {-0.5f, 4}, {-1.5f, 3}, {2.999f, 6}, {-0.999f, 4}};
    for (const Case& c : cases) {
        MyCharacterData sheet;
        sheet._baseAttackMaxCount = 3;
        sheet._myReinforceStat._reinforceAttackMaxCount = 2;
        sheet._myDeltaStat._deltaAttackMaxCount = -1;
        sheet._myItemStat._itemAttackMaxCount = c.item;
        EXPECT_EQ(sheet.getAttackMaxCount(), c.expected) << "item " << c.item;
    }
}

TEST(MyCharacterData, UnitsThatNeverMoveStayStill) {
    MyCharacterData tower;
    tower._myDeltaStat._deltaMoveSpeed = 1.5f;
    tower._myItemStat._itemMoveSpeed = 0.5f;
    // A base speed of 0 marks a unit that cannot move, so the bonuses of 1.5 and 0.5 are ignored.
    // With a base of 1 the same bonuses count and give 3.
    EXPECT_EQ(tower.getMoveSpeed(), 0);
    tower._baseMoveSpeed = 1;
    EXPECT_EQ(tower.getMoveSpeed(), 3);
}

TEST(MyCharacterData, ReinforcementSetsOnlyItsOwnFieldsAndItsText) {
    struct Case {
        const char* name;
        int level;
        sReinforceStat expected;
        const char* text;
    };
    // Values grow in a straight line with the level: a range step is 0.25, so level 2 gives 0.5 in
    // all three range fields, and a DotPower step is 25, so level 3 gives 75. The text shows a
    // rounded number with its unit, seconds or percent where one applies.
    const std::vector<Case> cases = {
        {"None", 3, {}, ""},
        {"AttackMaxCount", 3, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "3"},
        {"AttackRange", 2, {0, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0}, "0.5"},
        {"AttackDelay", 3, {0, 0, 0, 0, -0.1f * 3, 0, 0, 0, 0, 0, 0}, "-0.3s"},
        {"SlowRate", 3, {0, 0, 0, 0, 0, -7.5f, 0, 0, 0, 0, 0}, "-7.5%"},
        {"SlowTime", 7, {0, 0, 0, 0, 0, 0, 0.1f * 7, 0, 0, 0, 0}, "0.7s"},
        {"StunTime", 3, {0, 0, 0, 0, 0, 0, 0, 0.2f * 3, 0, 0, 0}, "0.6s"},
        {"KnockBackDist", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1.5f, 0, 0}, "1.5"},
        {"DotTime", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f, 0}, "1.5s"},
        {"DotPower", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75}, "75%"},
        // Not member names: nothing changes and there is no text.
        {"attackRange", 3, {}, ""},
        {"", 3, {}, ""},
    };
    for (const Case& c : cases) {
        MyCharacterData sheet;
        sheet.initReinforceData(c.name, c.level);
        // The whole struct is compared, so a write to a neighbouring field fails the case too.
        EXPECT_EQ(sheet._myReinforceStat, c.expected) << c.name;
        EXPECT_EQ(sheet.getReinforceStrData(c.name), c.text) << c.name;
    }
}

TEST(MyCharacterData, ReinforcementLinesAddUp) {
    MyCharacterData sheet;
    sheet._baseAttackMaxCount = 4;
    sheet._baseRange = 15;
    sheet._baseRangeEnd = 17;
    sheet._baseAttackRange = 16;
    sheet.initReinforceData("AttackMaxCount", 2);
    // The second call keeps what the first one set, so a unit can carry two different
    // reinforcements. Two levels of range add 0.5 to the start, the end and the attack range
    // alike.
    sheet.initReinforceData("AttackRange", 2);
    EXPECT_EQ(sheet.getAttackMaxCount(), 6);
    EXPECT_EQ(sheet.getRange(), 15.5f);
    EXPECT_EQ(sheet.getRangeEnd(), 17.5f);
    EXPECT_EQ(sheet.getAttackRange(), 16.5f);
}

using MyCharacterDataRows = SaveFixture;

// The row has HP and AttackDamage columns, but there is no growth row beside it. UnitEnhanceVal is
// 0, so enhancement adds nothing either.
constexpr const char* kGrowthTables = R"({
    "Extra": {"_gdeSchema": "ExtraValue", "UnitEnhanceVal": 0.0},
    "Lone": {"_gdeSchema": "CharacterBasic", "IndexName": "Paladin", "Type": "Hero", "UnitType": "Ground",
             "AttackType": "Melee", "Reinforce1": "None", "Reinforce2": "Sideways", "HP": 50.0,
             "AttackDamage": 5.0, "Range": 2.0, "AttackMaxCount": 1}
})";

TEST_F(MyCharacterDataRows, SheetWithoutGrowthRowKeepsItsLevelValues) {
    loadTablesFromText(kGrowthTables);
    MyCharacterData sheet("Paladin");
    EXPECT_EQ(sheet.getUnitType(), "Ground");
    EXPECT_EQ(sheet._baseRange, 2);
    // The constructor takes the range from the basic row but not the HP of 50, which waits for
    // level values.
    EXPECT_EQ(sheet._baseHP, 0);
    // The 80 set by hand must outlive initData: without a growth row there is nothing to replace
    // it with.
    sheet._baseHP = 80;
    sheet.initData(9, 0, 0, 4, kind(1500));  // the unknown reinforcement name is skipped
    EXPECT_EQ(sheet._baseHP, 80);
    EXPECT_EQ(sheet._myReinforceStat, sReinforceStat{});
}

TEST_F(MyCharacterDataRows, SheetWithoutRowStaysAsItIs) {
    loadTablesFromText(kGrowthTables);
    MyCharacterData sheet("Warrior");
    EXPECT_EQ(sheet.getBaseDt(), nullptr);
    // Without a row, initData has to return without going through the null row pointer.
    sheet.initData(3, 1, 1, 1, kind(1501));
    EXPECT_EQ(sheet.getHP(), 0);

    sheet.getCharDB("Paladin");
    const GDECharacterBasicData* paladin = sheet.getBaseDt();
    // Without this stop, two null pointers would compare equal below and the last check would
    // prove nothing.
    ASSERT_NE(paladin, nullptr);
    sheet.getCharDB("Warrior");
    // A failed lookup keeps the row found earlier instead of clearing it.
    EXPECT_EQ(sheet.getBaseDt(), paladin);
}

// Hand-computed sheets over the shipped data, with one inventory for every unit of the side:
// each value is a single-precision result computed step by step outside this code base.
class HandComputedSheets : public StatSheetFixture {
protected:
    void SetUp() override {
        // The base SetUp goes first, because everything below adds to the state it prepares.
        StatSheetFixture::SetUp();
        setTownLine("bldg_barrack_04", 5);  // bowman attack, 0.05 a level
        setTownLine("bldg_forge_01", 3);    // Paladin attack, 0.1 a level
        // Attack +4.2 % on Team1 (main option, 3 upgrades of 0.6), range +0.35 on minions,
        // move speed +0.5 on heroes.
        equip(0, 10001, 3, {option(1, 201, 4.2f), option(4, 204, 0.35f), option(2, 203, 0.5f)});
        // Move speed +0.25 (2 upgrades of 0.8) and WP speed +4 % on Team2.
        equip(1, 20001, 2, {option(2, 202, 0.25f), option(11, 202, 4)});
        socket(0, 52005);  // hero skill damage +10
        socket(1, 54005);  // Team1 HP +5 %
        // Amounts noted here are for one level and are multiplied by it: three levels of -0.3 give
        // the -0.9 cool time that the Paladin test expects.
        for (const auto& [talent, level] : std::vector<std::pair<const char*, int>>{
                 {"TALENTS_1", 4},   // Team1 attack +2 % a level
                 {"TALENTS_3", 2},   // hero attack +3 %
                 {"TALENTS_6", 2},   // victory gold +5 %
                 {"TALENTS_8", 4},   // hero skill damage +5
                 {"TALENTS_9", 2},   // hero HP +5 %
                 {"TALENTS_10", 3},  // minion HP +5 %
                 {"TALENTS_15", 3},  // hero cool time -0.3
                 {"TALENTS_16", 5},  // tower attack speed +0.02
                 {"TALENTS_19", 2},  // tower range +0.2
                 {"TALENTS_20", 5},  // hero WP cost -0.1
             }) {
            setTalent(talent, level);
        }
        wearSkin(1005);  // castle: Base HP +10 %, Team1 victory gold +1 %
        wearSkin(2003);  // bowman: MinionHumanBow attack +6 %
    }
};

TEST_F(HandComputedSheets, Bowman) {
    MyCharacterData sheet("MinionHumanBow");
    sheet.initData(7, 3, 0, 0, kind(1301));
    EXPECT_BITS(sheet._baseAttackDamage, 0x41abd70a);  // 21.48
    // Attack bonuses add up before they multiply: 6 % from the item after its upgrades, 8 % from
    // the talent and 6 % from the skin make 20 %. So 24.0576 * 1.2 = 28.869122, where 24.0576 is
    // the base 21.48 raised by its enhancement.
    EXPECT_BITS(sheet.getAttackDamage(), 0x41e6f3f6);  // 28.869122
    // 5 % from the gem and three levels of 5 % from the talent make 20 %: 144 * 1.2 = 172.8.
    EXPECT_BITS(sheet.getHP(), 0x432ccccd);            // 172.8
    EXPECT_BITS(sheet.getRange(), 0x4115999a);         // 9.35
    EXPECT_BITS(sheet.getRangeEnd(), 0x4135999a);      // 11.35
    EXPECT_BITS(sheet.getAttackRange(), 0x4125999a);   // 10.35
    EXPECT_EQ(sheet.getMoveSpeed(), 0);
    EXPECT_EQ(sheet.getAttackMaxCount(), 1);
}

TEST_F(HandComputedSheets, Paladin) {
    MyCharacterData sheet("Paladin");
    sheet.initData(12, 5, 0, 0, kind(1500));
    // Again 20 %, here 6 % item, 8 % Team1 talent and 6 % hero talent: 114 * 1.2 = 136.8.
    EXPECT_BITS(sheet.getAttackDamage(), 0x4308cccd);     // 136.8
    // 1890 * 1.15, from the 5 % gem and two levels of 5 %.
    EXPECT_BITS(sheet.getHP(), 0x4507d800);               // 2173.5
    EXPECT_BITS(sheet.getMoveSpeed(), 0x40066666);        // 2.1
    // The gem's 10 plus four levels of 5.
    EXPECT_BITS(sheet.getItemSkillDamage(), 0x41f00000);  // 30
    EXPECT_BITS(sheet.getItemCoolTime(), 0xbf666667);     // -0.9
    EXPECT_BITS(sheet.getItemSkillCost(), 0xbf000000);    // -0.5
    EXPECT_EQ(sheet.getAttackPower(), sAttackPower(sheet.getAttackDamage(), 0));
    // Two levels of 5 % from the talent and 1 % from the castle skin. This value sits in a static
    // shared by all sheets and is filled while this one is built.
    EXPECT_BITS(UserItemData::_itemBaseData._itemVictoryAddGoldPercent, 0x3de147ae);  // 0.11
    // The WP speed option targets Team2, so a hero's sheet leaves it at 0.
    EXPECT_EQ(UserItemData::_itemBaseData._itemManaSpeed, 0);
}

TEST_F(HandComputedSheets, Goblin) {
    MyCharacterData sheet("Goblin");
    sheet.initData(20, 2, 0, 0, kind(1110));
    EXPECT_BITS(sheet.getAttackDamage(), 0x413953f9);  // 11.583001
    EXPECT_BITS(sheet.getHP(), 0x42da7382);            // 109.2256
    // The Team2 option is the item's main one, so two upgrades of 0.8 raise its 0.25 to 1.85 of
    // this speed.
    EXPECT_BITS(sheet.getMoveSpeed(), 0x404ae148);     // 3.17
    EXPECT_EQ(sheet._myKind, kind(1110));
}

TEST_F(HandComputedSheets, TowerOfTheTowerScreen) {
    // The tower screens pass no kind: the row stays, no town line applies.
    MyCharacterData sheet("RedCannon2");
    sheet.initData(4, 2, 2, 3, ePrefabs::None);
    EXPECT_BITS(sheet.getAttackDamage(), 0x422b999a);  // 42.9
    // The base 15 gains 0.75 from three reinforcement levels and 0.4 from two talent levels.
    EXPECT_BITS(sheet.getRange(), 0x41813333);         // 16.15
    EXPECT_BITS(sheet.getRangeEnd(), 0x41913333);      // 18.15
    EXPECT_BITS(sheet.getAttackRange(), 0x41913333);   // 18.15
    // Five levels of 0.02 end one bit below the float nearest to 0.1, which is 0x3dcccccd; a check
    // against 0.1f would fail.
    EXPECT_BITS(sheet.getAttackSpeed(), 0x3dcccccc);   // 0.1
    EXPECT_EQ(sheet.getAttackMaxCount(), 6);
    EXPECT_EQ(sheet.getReinforceStrData("AttackRange"), "0.75");
}

TEST_F(HandComputedSheets, ChampionUnderTheLaboratory) {
    // The lines are set before initData, which reads them for this champion.
    setTownLine("bldg_lab_01", 3);
    setTownLine("bldg_lab_02", 2);
    setTownLine("bldg_lab_03", 4);
    setTownLine("bldg_lab_04", 1);
    MyCharacterData sheet("SlimeBlood");
    sheet.initData(3, 1, 0, 0, kind(1148));
    // HP is lowered by 10 % and attack by 20 %: 7128 * 0.9 = 6415.2 and 69.3 * 0.8 = 55.44.
    EXPECT_BITS(sheet.getHP(), 0x45c87999);            // 6415.2
    EXPECT_BITS(sheet.getAttackDamage(), 0x425dc290);  // 55.44
    EXPECT_EQ(sheet.getItemSkillDamage(), -5);
    EXPECT_EQ(UserItemData::_itemBaseData._itemVictoryAddStone, -3);
}

}  // namespace
