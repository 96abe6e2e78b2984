#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

#include "platform/sched/Scheduler.h"
#include "tests/game/battle/actors/StatusFixture.h"

namespace {

using S = eCharacterStatus;

class CONCharacterFaultsTest : public StatusFixture {
protected:
    // No wall bowmen: the target checks counted are the test's own units'.
    BattleSetup setup() const override {
        BattleSetup battle;
        battle.minionLevel = 0;
        return battle;
    }
};

// While monsters attack the castle a player's unit searches on; every found target used to start
// one more check routine. One watches the current target per character, and one that a kill-all
// of the second scheduler ended is replaced by the next search.
TEST_F(CONCharacterFaultsTest, ACharacterHasOneTargetCheckHoweverOftenItsSearchSucceeds) {
    placeCastle(-8);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
    park({slime, sword});
    slime->transform().setPosition({1, -1, 0});
    sword->transform().setPosition({0, -1, 0});
    sword->_detectRange = 3;
    teams().addBaseAttacker(*slime);
    const std::size_t others =
        platform::Scheduler::RunningCount() - (sword->_targetCheckCR.running() ? 1 : 0);
    sword->startSearchCR();
    std::size_t most = 0;
    for (int frame = 0; frame < 500; ++frame) {
        step();
        most = std::max(most, platform::Scheduler::RunningCount() - others);
    }
    EXPECT_EQ(sword->_myTarget.get(), slime);
    EXPECT_EQ(most, 1u);

    platform::Scheduler::StopAll();
    EXPECT_EQ(platform::Scheduler::RunningCount(), 0u);
    step(4);
    EXPECT_TRUE(sword->_targetCheckCR.running());
    EXPECT_EQ(platform::Scheduler::RunningCount(), 1u);
    // It watches the current target: a target the search switched to is still dropped when dead.
    slime->getDamage(1000, 0);
    step();
    EXPECT_FALSE(sword->_myTarget);
}

// A target of the wide search (five attack ranges, the patrol's) was never watched: a patroller
// kept attacking a monster that had died, then its parked spot (0, 20) once it was freed. It is
// dropped when it dies or is freed, and kept while within the range it was found in.
TEST_F(CONCharacterFaultsTest, ATargetOfTheWideSearchIsDroppedWhenItDiesOrIsFreed) {
    enum class Fate { Dies, Freed, StaysBeyondDetectRange };
    for (Fate fate : {Fate::Dies, Fate::Freed, Fate::StaysBeyondDetectRange}) {
        SCOPED_TRACE(static_cast<int>(fate));
        CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
        CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 4);
        park({sword, slime});
        sword->transform().setPosition({0, -1, 0});
        slime->transform().setPosition({4, -1, 0});
        sword->_detectRange = 2;
        sword->searchLRTarget();
        ASSERT_EQ(sword->_myTarget.get(), slime);
        if (fate == Fate::Dies) slime->getDamage(1000, 0);
        if (fate == Fate::Freed) slime->setActive(false);
        step();
        if (fate == Fate::StaysBeyondDetectRange) {
            EXPECT_EQ(sword->_myTarget.get(), slime);
        } else {
            EXPECT_FALSE(sword->_myTarget);
        }
        sword->setActive(false);
        slime->setActive(false);
        step();
    }
}

// A check that dropped its target used to linger one frame, so a target found again in that frame
// went unwatched and was attacked after its death.
TEST_F(CONCharacterFaultsTest, ATargetFoundTheFrameTheLastOneWasDroppedIsWatched) {
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
    CONProbe* first = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 3);
    CONProbe* second = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 4);
    park({sword, first, second});
    for (CONProbe* unit : {sword, first, second})
        unit->transform().setPosition({unit == sword ? 0.0f : unit == first ? 3.0f : 4.0f, -1, 0});
    sword->searchLRTarget();
    ASSERT_EQ(sword->_myTarget.get(), first);
    first->getDamage(1000, 0);
    step();
    ASSERT_FALSE(sword->_myTarget);
    // Freed in the same frame, so that the search goes to the second.
    first->setActive(false);
    sword->searchLRTarget();
    ASSERT_EQ(sword->_myTarget.get(), second);
    second->getDamage(1000, 0);
    step(2);
    EXPECT_FALSE(sword->_myTarget);
}

TEST_F(CONCharacterFaultsTest, TheCheckEndsWhenItsCharacterIsFreed) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    CONProbe* base = spawnProbe(ePrefabs::BaseTest1, eTeam::Team1, 0);
    park({slime});
    base->_detectRange = 3;
    base->startSearchCR();
    step(3);
    ASSERT_TRUE(base->_targetCheckCR.running());
    base->setActive(false);
    step();
    EXPECT_FALSE(base->_targetCheckCR.running());
}

// The stun mark rides on the character as a child above its HP bar and is freed with the stun.
TEST_F(CONCharacterFaultsTest, TheStunMarkRidesAboveTheCharacterUntilTheStunEnds) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    enter(*slime, S::Stun);
    CONEntity* mark = slime->_tempEff.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->_myKind, ePrefabs::Fx_Stun);
    EXPECT_EQ(mark->transform().parent(), &slime->transform());
    EXPECT_FLOAT_EQ(mark->transform().position().y, slime->transform().position().y + 1.2f + 0.5f);
    slime->setStatus(S::StunOut);
    step();
    EXPECT_FALSE(mark->isActive());
    EXPECT_NE(mark->transform().parent(), &slime->transform());
    EXPECT_FALSE(slime->_tempEff);
}

// A character freed mid-stun used to keep its mark as a child and show it on its next life.
TEST_F(CONCharacterFaultsTest, ACharacterFreedMidStunTakesNoMarkIntoItsNextLife) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    enter(*slime, S::Stun);
    CONEntity* mark = slime->_tempEff.get();
    ASSERT_NE(mark, nullptr);
    slime->setActive(false);
    EXPECT_FALSE(mark->isActive());
    EXPECT_FALSE(slime->_tempEff);
    ASSERT_EQ(pool().createObj(ePrefabs::SlimeGreen, {5, -1, 0}), slime);
    EXPECT_NE(mark->transform().parent(), &slime->transform());
    EXPECT_FALSE(mark->isActive());
}

// A mark freed elsewhere and taken by another stunned character stays with that one when the
// first character's stun ends.
TEST_F(CONCharacterFaultsTest, AMarkReusedElsewhereIsNotFreedByItsOldOwner) {
    CONProbe* first = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    CONProbe* second = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 8);
    step();
    enter(*first, S::Stun);
    CONEntity* mark = first->_tempEff.get();
    ASSERT_NE(mark, nullptr);
    mark->setActive(false);
    enter(*second, S::Stun);
    ASSERT_EQ(second->_tempEff.get(), mark);
    first->setStatus(S::StunOut);
    step();
    EXPECT_TRUE(mark->isActive());
    EXPECT_EQ(mark->transform().parent(), &second->transform());
    first->setActive(false);
    EXPECT_TRUE(mark->isActive());
}

}  // namespace
