/*
 * Checks where the castle's bowmen, footmen, bomb men, catapults and towers stand and how
 * level-ups change them. build() fills fixed slot arrays from the given levels; later the tests
 * change the global user data and call the stage, which reads the new level, enhancement or skin
 * from there. Comparing pointers from before and after tells a unit raised in place from a newly
 * made one, and countOnField() would reveal extra units that no slot holds. Positions depend on
 * the slot index, so a unit in the wrong slot also shows up in the wrong place.
 */
#include "battle/managers/MGStage.h"

#include <gtest/gtest.h>

#include "tests/game/battle/managers/MGStageFixture.h"

namespace {

using platform::Vector3;

// count is the number of bowmen expected at this level; it follows the level up to nine.
struct BowmenCase {
    int level;
    int count;
};

class BowmenTest : public MGStageTest, public testing::WithParamInterface<BowmenCase> {};

TEST_P(BowmenTest, FillTheirSlotsUpToNineAtTheirPlaces) {
    const BowmenCase c = GetParam();
    build({.bowmen = c.level, .minionEnhance = 2});
    const auto bowmen = units(stage()._bowmanEn);
    EXPECT_EQ(stage().getCurBowmanNum(), c.count);
    // Slots form groups of three: slot / 3 picks the x offset and slot % 3 the height. Slot 4
    // stands at x = -14.07 + 7.4 - 0.65 = -7.32 and y = 5.82 - 0.57 = 5.25, at a depth 0.05 below
    // the castle's.
    const float rowOffset[] = {0, -0.65f, -1.3f};
    for (int slot = 0; slot < 9; ++slot) {
        CONCharacter* bowman = bowmen[static_cast<std::size_t>(slot)];
        // Filled slots have to be the first ones without a gap; at level 0 all nine are empty.
        ASSERT_EQ(bowman != nullptr, slot < c.count) << slot;
        if (!bowman) continue;
        EXPECT_EQ(at(bowman), Vector3(-14.07f + 7.4f + rowOffset[slot / 3], 5.82f - 0.57f * (slot % 3),
                                      castleZ() - 0.01f * (slot + 1)))
            << slot;
        // All bowmen share the line's level: at level 12 each of the nine has level 12.
        EXPECT_EQ(bowman->_myLv, c.level);
        EXPECT_EQ(bowman->_myEnhanceLv, 2);
        EXPECT_EQ(skinOf(bowman), "skin_01");
    }
}

// No bowman, a partly filled array, exactly full, and a level beyond the nine slots.
INSTANTIATE_TEST_SUITE_P(Levels, BowmenTest,
                         testing::Values(BowmenCase{0, 0}, BowmenCase{4, 4}, BowmenCase{9, 9},
                                         BowmenCase{12, 9}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

// slot is (level - 1) % 9: level 4 gives 3, level 10 starts again at 0, and level 170 gives 169 %
// 9 = 7.
struct LevelUpCase {
    int start;  // bowman level of the build
    int level;  // the level-up
    int slot;
    bool made;  // a new bowman in an empty slot
};

class BowmanLevelUpTest : public MGStageTest, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(BowmanLevelUpTest, MakesOrRaisesTheBowmanOfItsSlot) {
    const LevelUpCase c = GetParam();
    build({.bowmen = c.start});
    // Taken before the level-up, to tell afterwards whether a slot still holds the same bowman.
    const auto before = units(stage()._bowmanEn);
    const int onField = countOnField(ePrefabs::MinionHumanBow);
    UserData::_BowManData.lv = c.level;
    stage().createOneBowMan(c.level);
    const auto after = units(stage()._bowmanEn);
    CONCharacter* raised = after[static_cast<std::size_t>(c.slot)];
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->_myLv, c.level);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBow), onField + (c.made ? 1 : 0));
    if (c.made) {
        // A bowman made by a level-up stands 0.01 lower in depth than one built in the same slot:
        // slot 3 gets castleZ - 0.05 here and castleZ - 0.04 in a build.
        EXPECT_FLOAT_EQ(at(raised).z, castleZ() - 0.01f * (c.slot + 2));
    } else {
        // The bowman already there (a filled slot at levels 1 to 9 included) is raised in place.
        EXPECT_EQ(raised, before[static_cast<std::size_t>(c.slot)]);
    }
    // A level-up touches one slot. The other bowmen stay the same units and keep the level of the
    // build, so levels may differ from slot to slot.
    for (int other = 0; other < 9; ++other) {
        if (other == c.slot) continue;
        EXPECT_EQ(after[static_cast<std::size_t>(other)], before[static_cast<std::size_t>(other)]) << other;
        if (CONCharacter* kept = after[static_cast<std::size_t>(other)]) {
            EXPECT_EQ(kept->_myLv, c.start);
        }
    }
}

// The last case passes a level below that of the build: slot 1 is filled, so nobody is added and
// its bowman takes level 2.
INSTANTIATE_TEST_SUITE_P(Levels, BowmanLevelUpTest,
                         testing::Values(LevelUpCase{3, 4, 3, true}, LevelUpCase{8, 9, 8, true},
                                         LevelUpCase{9, 10, 0, false}, LevelUpCase{17, 18, 8, false},
                                         LevelUpCase{161, 162, 8, false}, LevelUpCase{169, 170, 7, false},
                                         LevelUpCase{3, 2, 1, false}),
                         [](const auto& info) {
                             // Test names in a suite have to be unique, and start level 3 occurs
                             // twice, so both levels go into the name.
                             return "from" + std::to_string(info.param.start) + "to" +
                                    std::to_string(info.param.level);
                         });

TEST_F(MGStageTest, FootmenFillOnlyEmptySlotsSoLoadingAgainAddsNothing) {
    build({.footmen = 3, .barracks = true});
    auto footmen = units(stage()._footManEn);
    // The x and y of the five footman slots. The depth is not listed, because it is only checked
    // to be that of some lane.
    const float places[][2] = {
        {-0.57f, 3.88f}, {-0.96f, 4.32f}, {-0.96f, 3.52f}, {-1.71f, 4.32f}, {-1.71f, 3.52f}};
    for (int slot = 0; slot < 5; ++slot) {
        CONCharacter* footman = footmen[static_cast<std::size_t>(slot)];
        ASSERT_EQ(footman != nullptr, slot < 3) << slot;
        if (!footman) continue;
        EXPECT_FLOAT_EQ(at(footman).x, places[slot][0]);
        EXPECT_FLOAT_EQ(at(footman).y, places[slot][1]);
        EXPECT_TRUE(atALanesDepth(at(footman).z)) << slot;
        EXPECT_EQ(footman->_myLv, 3);
    }

    UserData::_FootManData.lv = 4;
    // At level 4 the slots 0 to 3 should be filled. Three already are, so one footman is made, in
    // slot 3.
    stage().loadMinion();
    const auto raised = units(stage()._footManEn);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(raised[slot], footmen[slot]) << slot;
    ASSERT_NE(raised[3], nullptr);
    EXPECT_EQ(raised[3]->_myLv, 4);
    EXPECT_FLOAT_EQ(at(raised[3]).x, places[3][0]);
    EXPECT_EQ(raised[4], nullptr);

    stage().loadMinion();
    EXPECT_EQ(units(stage()._footManEn), raised);
    // Counts the field as well as the slots, since a footman made and then dropped from its slot
    // would still stand there.
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanSword), 4);
}

TEST_F(MGStageTest, BombMenAndCatapultsStandInOneOrTwoSlotsByLevel) {
    build({.bombMen = 2, .catapults = 1, .minionEnhance = 1, .barracks = true});
    const auto bombMen = units(stage()._bombmanEn);
    const auto catapults = units(stage()._catapultEn);
    ASSERT_NE(bombMen[0], nullptr);
    ASSERT_NE(bombMen[1], nullptr);
    EXPECT_EQ(at(bombMen[0]), Vector3(-7.39f, 8.33f, 0));
    EXPECT_EQ(at(bombMen[1]), Vector3(-7.39f, 1.33f, 0));
    ASSERT_NE(catapults[0], nullptr);
    // Level 1 fills slot 0 alone; the second slot needs level 2.
    EXPECT_EQ(catapults[1], nullptr);
    EXPECT_EQ(at(catapults[0]), Vector3(-10.98f, 4.75f, 0));
    EXPECT_EQ(catapults[0]->_myLv, 1);
    EXPECT_EQ(catapults[0]->_myEnhanceLv, 1);

    // An enhancement at level 2 keeps the two bomb men, raised; a catapult reaching level 2 gets its
    // second one at the second place.
    UserData::_BombManData.enhanceLv = 2;
    stage().LevelUpMinion(ePrefabs::MinionHumanBomb);
    EXPECT_EQ(units(stage()._bombmanEn), bombMen);
    EXPECT_EQ(countOnField(ePrefabs::MinionHumanBomb), 2);
    for (CONCharacter* bombMan : bombMen) EXPECT_EQ(bombMan->_myEnhanceLv, 2);

    UserData::_CatapultData.lv = 2;
    stage().LevelUpMinion(ePrefabs::MinionCatapult);
    const auto raised = units(stage()._catapultEn);
    EXPECT_EQ(raised[0], catapults[0]);
    ASSERT_NE(raised[1], nullptr);
    EXPECT_EQ(at(raised[1]), Vector3(-10.98f, 2.79f, 0));
    // The catapult that was already there is raised from 1 to 2 together with the new one.
    for (CONCharacter* catapult : raised) EXPECT_EQ(catapult->_myLv, 2);
}

TEST_F(MGStageTest, WithoutTheBarracksOnlyBowmenAreBuilt) {
    // All levels are set, so the missing units can only be due to the barracks.
    build({.bowmen = 2, .footmen = 5, .bombMen = 2, .catapults = 2, .barracks = false});
    EXPECT_EQ(stage().getCurBowmanNum(), 2);
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBomb, ePrefabs::MinionCatapult}) {
        EXPECT_EQ(countOnField(kind), 0) << EnumName(kind);
    }
}

TEST_F(MGStageTest, AFootmanLevelUpFillsItsSlotAndRaisesEveryFootman) {
    build({.footmen = 2, .barracks = true});
    // Skips level 3 on purpose: slot 3 is filled and slot 2 stays empty, whereas loadMinion()
    // fills all the empty slots up to the level.
    UserData::_FootManData.lv = 4;
    // Set before the level-up, which also puts the equipped skin on the footmen already there.
    UserSkinData::_eqDataList[2] = 3002;
    stage().LevelUpMinion(ePrefabs::MinionHumanSword);
    const auto footmen = units(stage()._footManEn);
    // Slot L - 1 only: the level-up of a lobby card adds one footman at a time.
    EXPECT_NE(footmen[0], nullptr);
    EXPECT_NE(footmen[1], nullptr);
    EXPECT_EQ(footmen[2], nullptr);
    ASSERT_NE(footmen[3], nullptr);
    EXPECT_FLOAT_EQ(at(footmen[3]).x, -1.71f);
    // The two footmen of the build go from level 2 to 4, the same level as the new one.
    for (int slot : {0, 1, 3}) {
        EXPECT_EQ(footmen[slot]->_myLv, 4) << slot;
        EXPECT_EQ(skinOf(footmen[slot]), "skin_01") << slot;
    }
}

TEST_F(MGStageTest, FootmenGoBackInFrontOfTheCastleWithoutTheirTarget) {
    build({.footmen = 2, .barracks = true});
    auto footmen = units(stage()._footManEn);
    // Any character will do as a target; the monsters' base exists right after a build.
    auto* target = dynamic_cast<CONCharacter*>(stage().getBaseEntity(eTeam::Team2));
    for (CONCharacter* footman : {footmen[0], footmen[1]}) {
        footman->_myTarget = target;
        footman->_myTargetChar = target;
        // Moves them away from their places, so that the return below is a real change of x.
        footman->setPosition(8, at(footman).y, at(footman).z);
    }
    // Read after the move, because the return should change x and leave height and depth alone.
    const Vector3 before = at(footmen[1]);
    stage().setFootmanToBase();
    for (CONCharacter* footman : {footmen[0], footmen[1]}) {
        // Both get the same x, 5.5 in front of the castle, not the different places of their
        // slots.
        EXPECT_FLOAT_EQ(at(footman).x, castleX() + 5.5f);
        EXPECT_FALSE(footman->_myTarget);
        EXPECT_FALSE(footman->_myTargetChar);
    }
    EXPECT_EQ(at(footmen[1]).y, before.y);
    EXPECT_EQ(at(footmen[1]).z, before.z);
}

TEST_F(MGStageTest, TowersKeepTheirDeckSlotsAndFightWithTheirEnhancementAndReinforcement) {
    // The first two numbers come back below as the tower's level 7 and enhancement 3.
    ownTower(ePrefabs::RedCannon1, 7, 3, 2, 1);
    ownTower(ePrefabs::RedMeteor1, 4, 0, 0, 0);
    // A deck shorter than six reads the missing slots as empty.
    build({.towerDeck = {ePrefabs::RedCannon1, ePrefabs::None, ePrefabs::RedMeteor1}});
    const auto towers = units(stage()._equipTowerEn);
    ASSERT_NE(towers[0], nullptr);
    // The None entry keeps its slot empty, so RedMeteor1 stays in slot 2 instead of moving up.
    EXPECT_EQ(towers[1], nullptr);
    ASSERT_NE(towers[2], nullptr);
    for (int slot = 3; slot < 6; ++slot) EXPECT_EQ(towers[slot], nullptr) << slot;
    EXPECT_EQ(at(towers[0]), Vector3(-2.26f, 7.35f, 11));
    EXPECT_EQ(at(towers[2]), Vector3(3.28f, 7.35f, 11));

    const CONCharacter& cannon = *towers[0];
    EXPECT_EQ(cannon._myLv, 7);
    EXPECT_EQ(cannon._myEnhanceLv, 3);
    // Reinforcement is held in a stat block of its own, apart from the level and the enhancement.
    EXPECT_FLOAT_EQ(cannon._myCharDt._myReinforceStat._reinforceRange, 0.5f);
    EXPECT_EQ(cannon._myCharDt._myReinforceStat._reinforceAttackMaxCount, 1);
    EXPECT_EQ(towers[2]->_myLv, 4);
}

}  // namespace
