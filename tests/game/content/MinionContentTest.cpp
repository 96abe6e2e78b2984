/*
 * Compares the castle side of the shared pool with what its classes need and with fixed counts.
 * The first test prints what the shared checker returns for the castle rows. The second builds a
 * list of kinds and counts, then looks each one up in the pool's dictionary and confirms that
 * certain kinds are absent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/content/ClassNeedsRows.h"

namespace {

using CastleUnitContent = content::PoolContent;

TEST_F(CastleUnitContent, EveryMinionAndTowerClassIsPooledWithWhatItsAttackReads) {
    for (const std::string& problem : classNeedsProblems(content::castleUnitNeeds()))
        ADD_FAILURE() << problem;
}

// As many of each minion as the castle side places, and one of each tower kind with a class; the
// boomerang kinds have none.
TEST_F(CastleUnitContent, ThePoolHoldsTheCastleSidesUnitsAtTheirCounts) {
    const auto& pooled = GameSceneClass::_gMGPool->_poolListDic;
    std::vector<std::pair<ePrefabs, std::size_t>> expected = {{ePrefabs::MinionHumanSword, 5},
                                                              {ePrefabs::MinionHumanBow, 9},
                                                              {ePrefabs::MinionHumanBomb, 2},
                                                              {ePrefabs::MinionCatapult, 2}};
    // The range holds 30 values and three are skipped, so 27 kinds with a count of 1 join the four
    // minion rows, 31 in all.
    for (int value = 1302; value <= 1331; ++value) {
        if (value == 1321 || value == 1323 || value == 1325) continue;
        expected.emplace_back(static_cast<ePrefabs>(value), 1);
    }
    for (const auto& [kind, count] : expected) {
        SCOPED_TRACE(EnumName(kind));
        // Must stop the test here, because at() below throws for a kind that is not in the
        // dictionary.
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
