/*
 * Pins the starting values and small rules of the saved records: the defaults their constructors
 * set, the tier and first price a new hero or tower takes, the upgrade price formula, and how an
 * item's number and grade are read. Tests built on SaveFixture need upgrade rows, because
 * constructing a hero or tower looks up its price through DBLoader. The plain tests further down
 * load no tables and work on the records alone.
 */
#include <gtest/gtest.h>

#include "core/saved/Bldg.h"
#include "core/saved/HeroData.h"
#include "core/saved/HeroUIData.h"
#include "core/saved/Item.h"
#include "core/saved/StageData.h"
#include "core/saved/TowerData.h"
#include "core/saved/WaveData.h"
#include "core/stats/UpgradeCost.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEUpgradeData.h"
#include "tests/game/core/saved/SaveFixture.h"

namespace {

using SavedRecordsTest = SaveFixture;

TEST_F(SavedRecordsTest, ANewHeroStartsAtLevelOneWithTwoSkillsAndTheFirstCostOfRowFive) {
    const HeroData hero(kind(1504));
    EXPECT_EQ(hero._myKind, kind(1504));
    EXPECT_FALSE(hero._bOwned);
    EXPECT_EQ(hero._myLv, 1);
    EXPECT_EQ(hero._skillLv, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(hero._myDeckNum, 0);
    EXPECT_EQ(hero._levelUpCost, DBLoader::upgradeDts()[5].CostFirst());
    EXPECT_EQ(hero._enhanceLv, 0);
    // One copy is needed for the first enhancement, so this counter starts at 1 while the level
    // itself starts at 0.
    EXPECT_EQ(hero._enhanceNeedNum, 1);

    // The empty record, and the lobby's copy, have three skill slots at 0.
    EXPECT_EQ(HeroData()._skillLv, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(HeroUIData()._skillLv, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(HeroUIData()._myLv, 0);
}

// The digit is read from the name, not from the kind number: 1313 ends in 3 and so does
// BlueBalista3, but 1302 is RedCannon1 and gets tier 1. A name without a digit gives tier 0.
TEST_F(SavedRecordsTest, ANewTowerTakesItsTierFromTheLastDigitOfItsKindsName) {
    struct Case {
        int kind;  // and its name
        int starGrade;
    };
    const Case cases[] = {{1302, 1},   // RedCannon1
                          {1305, 2},   // RedMeteor2
                          {1313, 3},   // BlueBalista3
                          {1331, 3},   // PurpleGuard3
                          {1500, 0}};  // Paladin: no tier digit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TowerData tower(kind(c.kind));
        EXPECT_EQ(tower._starGrade, c.starGrade);
        EXPECT_EQ(tower._myKind, kind(c.kind));
        EXPECT_EQ(tower._myLv, 1);
        EXPECT_EQ(tower._upgradeCost, DBLoader::upgradeDts()[6].CostFirst());
        EXPECT_EQ(tower._enhanceNeedNum, 1);
        // Six counters that start at 0 are checked through one sum, so a failure reports the total
        // and not the field that moved.
        EXPECT_EQ(tower._obtainNum + tower._myDeckNum + tower._enhanceLv + tower._reinforce1Lv +
                      tower._reinforce2Lv + tower._accumulatedStone,
                  0);
    }
}

// L is the level divided by 10 with the remainder dropped, so level 19 still counts as L 1. At
// level 20 the formula gives 1.5 * (1 + 2) + 1000 = 1004.5, which goes to 1004; rounding halves
// upwards would give 1005.
TEST_F(SavedRecordsTest, TheCostRuleIsSinglePrecisionRoundedHalfToEven) {
    // Row 5: CostFirst 1000, CostIncrease 3; U0 0.5, U1 4: c = 1.5 * (L * L / 4 + L) + 1000.
    struct Case {
        int level;
        int cost;
    };
    const Case cases[] = {{1, 1000},    // L 0
                          {19, 1002},   // L 1: 1001.875
                          {20, 1004},   // L 2: 1004.5, the even neighbour
                          {30, 1008},   // L 3: 1007.875
                          {60, 1022}};  // L 6: 1022.5, the even neighbour
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UpgradeCost::ForLevel(5, c.level), c.cost);
    }
}

TEST_F(SavedRecordsTest, WithoutTheCostRowsANewHeroCostsNothingInsteadOfFailing) {
    // Leaves a table with the single row Up_0, so the lookups of rows 5 and 6 made by the two
    // constructors find nothing and the price falls back to 0.
    loadTablesFromText(R"({"Up_0": {"_gdeSchema": "Upgrade", "CostFirst": 10}})");
    EXPECT_EQ(HeroData(kind(1500))._levelUpCost, 0);
    EXPECT_EQ(TowerData(kind(1302))._upgradeCost, 0);
}

TEST(SavedRecords, EquipmentKindFollowsTheItemNumberRanges) {
    struct Case {
        int32_t no;
        eEquipment kind;
    };
    // The numbers sit on both sides of the range limits, for example 10023 is the last weapon and
    // 10024 belongs to no kind. Gaps between ranges and negative numbers read as None.
    const Case cases[] = {{0, eEquipment::Res},
                          {6, eEquipment::Res},
                          {7, eEquipment::None},
                          {10000, eEquipment::None},
                          {10001, eEquipment::Weapon},
                          {10023, eEquipment::Weapon},
                          {10024, eEquipment::None},
                          {20001, eEquipment::Armory},
                          {20020, eEquipment::Armory},
                          {20021, eEquipment::None},
                          {30025, eEquipment::Accessories},
                          {30026, eEquipment::None},
                          {50001, eEquipment::Gem},
                          {59999, eEquipment::Gem},
                          {60000, eEquipment::None},
                          {-1, eEquipment::None}};
    for (const Case& c : cases) {
        Item item;
        item._iNo = c.no;
        EXPECT_EQ(item.GetEquipmentType(), c.kind) << c.no;
    }
}

TEST(SavedRecords, GradesAboveUniqueReadAsUniqueAndOthersUnchanged) {
    struct Case {
        int32_t rating;
        int result;
    };
    // Only the upper end is limited, to 4; a negative grade such as -2 passes through as it is.
    const Case cases[] = {{7, 4}, {5, 4}, {4, 4}, {1, 1}, {0, 0}, {-2, -2}};
    for (const Case& c : cases) {
        Item item;
        item._rating = c.rating;
        EXPECT_EQ(static_cast<int>(item.GetRating()), c.result) << c.rating;
    }
}

TEST(SavedRecords, ConstructorsAndSetters) {
    const WaveData wave;
    EXPECT_EQ(wave._myBestWaveIdx, 1);
    EXPECT_EQ(wave.idx, 0);

    const Bldg bldg;
    EXPECT_EQ(bldg._slotNo, -1);
    EXPECT_EQ(bldg._needTime, 60);
    EXPECT_EQ(bldg._needGold, 99999);
    EXPECT_EQ(bldg._needWood, 1999);
    EXPECT_EQ(bldg._needJewel, 1999);
    // A new building has no name at all, which the optional keeps apart from a name that is
    // present but empty.
    EXPECT_FALSE(bldg._bldgIndexName.has_value());

    StageData stage;
    stage.InitData(42, true, false);
    EXPECT_EQ(stage, (StageData{42, true, false}));

    sItemOption o;
    o.SetOption(3, 4, 5, 0.25f);
    EXPECT_EQ(o, (sItemOption{3, 4, 5, 0.25f}));
}

}  // namespace
