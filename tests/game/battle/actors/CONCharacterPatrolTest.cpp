#include <gtest/gtest.h>

#include "tests/game/combatants/heroes/HeroFixture.h"

namespace {

// A patrolling Paladin (move speed 2, attack range 1.2) and the castle at x 0: it turns at 3.5 and
// at 20, stops for a target nearer than 1.8 and turns towards one nearer than 6.
class CONCharacterPatrolTest : public HeroFieldFixture {
public:
    std::string paladinType() const override { return "TestPatrolHero"; }
    void SetUp() override {
        HeroFieldFixture::SetUp();
        placeBase(eTeam::Team1, 0);
        slime->setStatus(eCharacterStatus::Catch);  // holds it in place
        slime->setVelocity({});
        moveTo(*slime, 40);
    }
    // Starts the walk: the hero's None routine hands over in the next frame.
    void walk(float x, eMoveDir dir) {
        moveTo(*paladin, x);
        paladin->_moveDir = dir;
        paladin->setStatus(eCharacterStatus::Move);
        step();
    }
};

TEST_F(CONCharacterPatrolTest, APatrollingHeroStartsOutToTheRight) {
    EXPECT_EQ(paladin->_moveDir, eMoveDir::Right);
}

TEST_F(CONCharacterPatrolTest, TheWalkTurnsAtBothEndsThroughIdle) {
    struct Case {
        float x;
        eMoveDir dir, turned;
        float velocityAfter;
    };
    for (const Case& c :
         {Case{20.5f, eMoveDir::Right, eMoveDir::Left, -2}, Case{3, eMoveDir::Left, eMoveDir::Right, 2}}) {
        log().clear();
        walk(c.x, c.dir);
        EXPECT_EQ(paladin->_moveDir, c.turned) << c.x;
        EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Idle) << c.x;
        EXPECT_EQ(count(status("Move>Idle")), 1) << c.x;
        step();  // Idle lasts one frame, then the walk goes on the other way
        EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Move) << c.x;
        EXPECT_NEAR(paladin->_myVelocity.x, c.velocityAfter, 0.5f) << c.x;
        EXPECT_EQ(paladin->_moveDir, c.turned) << c.x;
        paladin->setStatus(eCharacterStatus::Idle);
        paladin->setStatus(eCharacterStatus::None);
        step();
    }
}

TEST_F(CONCharacterPatrolTest, WithinTheWalkNothingTurns) {
    walk(10, eMoveDir::Left);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Move);
    EXPECT_EQ(paladin->_moveDir, eMoveDir::Left);
    EXPECT_LT(paladin->_myVelocity.x, 0);
    EXPECT_EQ(paladin->transform().localScale().x, -1);
}

// Nearer than 5 x 1.2 the enemy becomes the target and the walk turns towards it; nearer than
// 1.5 x 1.2 the hero stops for it.
TEST_F(CONCharacterPatrolTest, ANearEnemyTurnsTheWalkAndAnEnemyCloseByStopsIt) {
    moveTo(*slime, 14.5f);
    walk(10, eMoveDir::Left);
    EXPECT_EQ(paladin->_myTarget.get(), slime);
    EXPECT_EQ(paladin->_moveDir, eMoveDir::Right);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Move);
    moveTo(*slime, 11.7f);
    step();
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Delay);
    EXPECT_EQ(count(status("Move>Delay")), 1);
}

TEST_F(CONCharacterPatrolTest, AnEnemyFartherThanFiveAttackRangesIsLeftAlone) {
    moveTo(*slime, 16.5f);
    walk(10, eMoveDir::Left);
    EXPECT_FALSE(paladin->_myTarget);
    EXPECT_EQ(paladin->_moveDir, eMoveDir::Left);
}

TEST_F(CONCharacterPatrolTest, AHeroWithoutHpDiesOnItsWalk) {
    paladin->_myCurHP = 0;
    walk(10, eMoveDir::Left);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Death);
}

}  // namespace
