#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/content/ClassNeeds.h"

namespace {

using content::ClassNeeds;

const std::vector<std::string> kShot = {"Attack_Shoot", "AniEnd_Attack"};

ClassNeeds ranged(const char* name) {
    return {name, {"BeHitCollider", "ShootPosAtk", "SpriteObject"}, kShot, "Range"};
}

// The goblin and spear minion classes have no kind of their own: no pooled kind carries them.
const std::vector<ClassNeeds> kCastleUnitNeeds = {
    {"CONMinionHumanSword",
     {"BeHitCollider", "AttackCollider", "SpriteObject"},
     {"Attack_Start", "Attack_End", "AniEnd_Attack"},
     "Melee"},
    ranged("CONMinionHumanBow"),
    ranged("CONMinionHumanBomb"),
    ranged("CONMinionCatapuIt"),
    ranged("CONRedCannon"),
    ranged("CONRedMeteor"),
    ranged("CONBlueFrost"),
    ranged("CONBlueBalista"),
    ranged("CONYellowStorm"),
    ranged("CONYellowLightning"),
    ranged("CONGreenWind"),
    ranged("CONPurplePoison"),
    ranged("CONPurpleGuard"),
};

using CastleUnitContent = content::PoolContent;

TEST_F(CastleUnitContent, EveryMinionAndTowerClassIsPooledWithWhatItsAttackReads) {
    for (const std::string& problem : classNeedsProblems(kCastleUnitNeeds)) ADD_FAILURE() << problem;
}

// As many of each minion as the castle side places, and one of each tower kind with a class; the
// boomerang kinds have none.
TEST_F(CastleUnitContent, ThePoolHoldsTheCastleSidesUnitsAtTheirCounts) {
    const auto& pooled = GameSceneClass::_gMGPool->_poolListDic;
    std::vector<std::pair<ePrefabs, std::size_t>> expected = {{ePrefabs::MinionHumanSword, 5},
                                                              {ePrefabs::MinionHumanBow, 9},
                                                              {ePrefabs::MinionHumanBomb, 2},
                                                              {ePrefabs::MinionCatapult, 2}};
    for (int value = 1302; value <= 1331; ++value) {
        if (value == 1321 || value == 1323 || value == 1325) continue;
        expected.emplace_back(static_cast<ePrefabs>(value), 1);
    }
    for (const auto& [kind, count] : expected) {
        SCOPED_TRACE(EnumName(kind));
        ASSERT_TRUE(pooled.contains(kind));
        EXPECT_EQ(pooled.at(kind).size(), count);
        EXPECT_EQ(pooled.at(kind).front()->_myKind, kind);
    }
    for (ePrefabs boomerang :
         {ePrefabs::GreenBoomerang1, ePrefabs::GreenBoomerang2, ePrefabs::GreenBoomerang3}) {
        EXPECT_FALSE(pooled.contains(boomerang)) << EnumName(boomerang);
    }
}

}  // namespace
