#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGGameStatistics.h"
#include "platform/engine/RandomStream.h"
#include "platform/engine/Time.h"
#include "tests/game/battle/actors/StatusFixture.h"

namespace {

using S = eCharacterStatus;

class CONCharacterRoutinesTest : public StatusFixture {
protected:
    std::vector<std::string> changes(const CONCharacter& unit) const {
        std::vector<std::string> found;
        for (const std::string& line : channel("status")) {
            if (line.rfind(unit.logName() + " ", 0) == 0)
                found.push_back(line.substr(unit.logName().size() + 1));
        }
        return found;
    }
};

TEST_F(CONCharacterRoutinesTest, IdleLastsOneFrameExceptForBases) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    CONProbe* base = spawnProbe(ePrefabs::BaseTest1, eTeam::Team1, -8);
    EXPECT_EQ(slime->getStatus(), S::Idle);
    EXPECT_EQ(slime->_myVelocity, (platform::Vector3{0, 0, 0}));
    step();
    EXPECT_EQ(slime->getStatus(), S::Move);
    EXPECT_LT(slime->_myVelocity.x, 0);
    EXPECT_EQ(slime->_myAnimation->currentAnimation(), "Move");
    step(10);
    EXPECT_EQ(base->getStatus(), S::Idle);
}

// With no attack delay the Delay routine asks for Attack on its first step; at its exit it finds no
// target, so the attack becomes a walk before it ever started.
TEST_F(CONCharacterRoutinesTest, ADelayThatLostItsTargetWalksEvenAfterAttackWasRequested) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    log().clear();
    enter(*slime, S::Delay);
    EXPECT_EQ(slime->getStatus(), S::Attack);
    step();
    EXPECT_EQ(slime->getStatus(), S::Move);
    EXPECT_EQ(changes(*slime), (std::vector<std::string>{"Move>Delay", "Delay>Attack", "Attack>Move"}));
    EXPECT_EQ(slime->_myAnimation->currentAnimation(), "Move");
}

TEST_F(CONCharacterRoutinesTest, APlayersMeleeUnitWaitsAfterItsBlowAndThenWalksByTheCastleAttack) {
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, -5);
    step();
    log().clear();
    enter(*sword, S::DelayAfter);
    // The after-delay of 0 ran out on the first step.
    EXPECT_EQ(sword->getStatus(), S::Delay);
    step();
    // No target: Move was requested, then Wait over it; Wait finds nobody and walks.
    EXPECT_EQ(changes(*sword), (std::vector<std::string>{"Move>DelayAfter", "DelayAfter>Delay", "Delay>Move",
                                                         "Move>Wait", "Wait>Move"}));
    // Nobody attacks the castle: it walks right.
    EXPECT_EQ(sword->_moveDir, eMoveDir::Right);

    // A monster at the castle turns the next waiting unit left.
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 30);
    teams().addBaseAttacker(*slime);
    enter(*sword, S::DelayAfter);
    step();
    EXPECT_EQ(sword->getStatus(), S::Move);
    EXPECT_EQ(sword->_moveDir, eMoveDir::Left);
}

// Within five attack ranges the after-delay's wider search finds a target the detect range missed.
TEST_F(CONCharacterRoutinesTest, AfterItsBlowAPlayersMeleeUnitSearchesFiveAttackRanges) {
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 4.5f);
    park({sword, slime});
    sword->_detectRange = 1;
    enter(*sword, S::DelayAfter);
    step();
    EXPECT_EQ(sword->_myTarget.get(), slime);
    EXPECT_EQ(sword->_moveDir, eMoveDir::Right);
    // Found at 4.5, beyond 1.5 attack ranges: Wait turned it to Idle.
    EXPECT_EQ(sword->getStatus(), S::Idle);
}

struct WaitCase {
    float targetX;
    S next;
    eMoveDir dir;
};

TEST_F(CONCharacterRoutinesTest, AWaitingUnitAttacksANearTargetAndTurnsToAFarOne) {
    const WaitCase cases[] = {
        {1.4f, S::Delay, eMoveDir::Right}, {-1.6f, S::Idle, eMoveDir::Left}, {3, S::Idle, eMoveDir::Right}};
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.targetX);
        CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
        CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, c.targetX);
        park({sword, slime});
        sword->transform().setPosition({0, -1, 0});
        slime->transform().setPosition({c.targetX, -1, 0});
        sword->_moveDir = eMoveDir::Right;
        sword->_myTarget = slime;
        sword->_myTargetChar = slime;
        sword->_detectRange = 10;
        enter(*sword, S::Wait);
        EXPECT_EQ(sword->getStatus(), c.next);
        EXPECT_FLOAT_EQ(sword->tDistanceInWait, std::fabs(c.targetX));
        EXPECT_EQ(sword->_moveDir, c.dir);
        sword->setActive(false);
        slime->setActive(false);
    }
}

TEST_F(CONCharacterRoutinesTest, AMonsterStopsAtTheCastleAndJoinsItsAttackersWithin13) {
    CONEntity& castle = placeCastle(-8);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 6);
    step(2);
    ASSERT_EQ(slime->getStatus(), S::Move);
    // 14 from the castle.
    EXPECT_FALSE(teams().isBaseAttackers());
    ASSERT_TRUE(runUntil([&] { return teams().isBaseAttackers(); }, 5));
    EXPECT_LT(std::fabs(x(*slime) - x(castle)), 13.0f);
    EXPECT_GT(std::fabs(x(*slime) - x(castle)), 13.0f - 0.1f);

    ASSERT_TRUE(runUntil([&] { return slime->getStatus() != S::Move; }, 20));
    EXPECT_EQ(slime->getStatus(), S::Delay);
    // Put at castle x + 2 in the routine; the frame's movement still applies the walk once.
    const float speed = slime->_myCharDt.getMoveSpeed();
    EXPECT_FLOAT_EQ(x(*slime), -6 - speed * 0.02f);
    step();
    EXPECT_EQ(slime->_myVelocity, (platform::Vector3{0, 0, 0}));
}

// Without a castle the castle steps do nothing: the monster walks on.
TEST_F(CONCharacterRoutinesTest, WithoutACastleAMonsterWalksPastWhereItWouldStand) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 0);
    stepSeconds(2);
    EXPECT_EQ(slime->getStatus(), S::Move);
    EXPECT_FALSE(teams().isBaseAttackers());
    EXPECT_LT(x(*slime), -2);
    slime->checkCurMoveDir();
    EXPECT_EQ(slime->getStatus(), S::Move);
}

TEST_F(CONCharacterRoutinesTest, TheDeathFlightGoesUpAndBackAgainstTheFacingAndLands) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step(2);
    ASSERT_EQ(slime->transform().localScale().x, -1);
    // Draws until the next whole number from 10 to 14 is 12.
    platform::RandomStream& random = engine.core().random();
    for (platform::RandomStream next = random; next.range(10, 15) != 12; next = random) random.range(10, 15);
    const float ground = slime->transform().position().y;
    const float start = platform::Time::time();
    EXPECT_TRUE(slime->getDamage(100, 0));
    EXPECT_FLOAT_EQ(slime->_deathAwayRate, 1);
    step();
    ASSERT_EQ(slime->getStatus(), S::DeathAway);
    EXPECT_EQ(slime->_myAnimation->currentAnimation(), "Damage");
    // (12, 24), with the first step's gravity already applied.
    EXPECT_FLOAT_EQ(slime->_myVelocity.x, 12);
    EXPECT_FLOAT_EQ(slime->_myVelocity.y, 24 - 100 * 0.02f);
    ASSERT_TRUE(runUntil([&] { return slime->getStatus() == S::Death; }, 2));
    EXPECT_NEAR(platform::Time::time() - start, 0.48f + 0.02f, 0.03f);
    EXPECT_FLOAT_EQ(slime->transform().position().y, ground);
    // Bounced: half the x velocity.
    step();
    EXPECT_NEAR(slime->_myVelocity.x, 6, 1e-4);
}

struct DeathTimerCase {
    ePrefabs kind;
    eTeam team;
    float seconds;
};

// The body stays for its "Death" animation, or 1.5 s without one, and its death is queued once.
TEST_F(CONCharacterRoutinesTest, TheBodyIsFreedWhenTheDeathAnimationOrItsStandInEnds) {
    const DeathTimerCase cases[] = {{ePrefabs::SlimeGreen, eTeam::Team2, 0.6f},
                                    {ePrefabs::MinionHumanBow, eTeam::Team1, 1.5f}};
    for (const DeathTimerCase& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        MGGameStatistics::instance().initData();
        CONProbe* unit = spawnProbe(c.kind, c.team, 0);
        step();
        const float start = platform::Time::time();
        enter(*unit, S::Death);
        ASSERT_EQ(MGGameStatistics::instance()._msgQueue.size(), 1u);
        const sGSD& message = MGGameStatistics::instance()._msgQueue.front();
        EXPECT_EQ(message._msg, eMsg::CharacterDeath);
        EXPECT_EQ(message._senderTeam, c.team);
        EXPECT_EQ(message._senderObj, c.kind);
        EXPECT_EQ(message._senderEn.get(), unit);
        EXPECT_EQ(channel("death").back(), unit->logName() + " " + EnumName(c.team));
        ASSERT_TRUE(runUntil([&] { return !unit->isActive(); }, 3));
        EXPECT_NEAR(platform::Time::time() - start, c.seconds, 0.021f);
        // One message for the death, none for the freeing: the statistics counted one enemy kill.
        EXPECT_EQ(MGGameStatistics::instance().checkKillMonster(), c.team == eTeam::Team2 ? 1 : 0);
    }
}

// DeathAway leaves the time scale as the attack set it.
TEST_F(CONCharacterRoutinesTest, AnAttackSpeedCarriesIntoTheDeathFlightsAnimation) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    slime->_myCharDt._myItemStat._itemAttackSpeed = 0.5f;
    enter(*slime, S::Attack);
    EXPECT_EQ(slime->_myAnimation->currentAnimation(), "Attack");
    EXPECT_FLOAT_EQ(slime->_myAnimation->timeScale(), 1.5f);
    slime->getDamage(1000, 0);
    step();
    ASSERT_EQ(slime->getStatus(), S::DeathAway);
    EXPECT_EQ(slime->_myAnimation->currentAnimation(), "Damage");
    EXPECT_FLOAT_EQ(slime->_myAnimation->timeScale(), 1.5f);

    // Every other status sets the scale back to 1.
    CONProbe* other = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 8);
    step();
    other->_myCharDt._myItemStat._itemAttackSpeed = 0.5f;
    enter(*other, S::Attack);
    enter(*other, S::Stun);
    EXPECT_EQ(other->_myAnimation->currentAnimation(), "Stun");
    EXPECT_FLOAT_EQ(other->_myAnimation->timeScale(), 1);
}

// A base never walks, so it searches only when told to.
TEST_F(CONCharacterRoutinesTest, ADeadTargetIsDroppedWithinAFrameAndTheNextIsFoundOnTheFourthStep) {
    CONProbe* near = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    CONProbe* far = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 2);
    park({near, far});
    CONProbe* base = spawnProbe(ePrefabs::BaseTest1, eTeam::Team1, 0);
    base->_detectRange = 3;
    base->startSearchCR();
    step(2);
    EXPECT_FALSE(base->_myTarget);
    step();
    EXPECT_EQ(base->_myTarget.get(), near);
    EXPECT_EQ(base->_myTargetChar.get(), near);

    near->getDamage(1000, 0);
    step();
    EXPECT_FALSE(base->_myTarget);
    EXPECT_FALSE(base->_myTargetChar);
    // A body in its flight is still found (and dropped again); once down it is not.
    ASSERT_TRUE(runUntil([&] { return near->getStatus() == S::Death; }, 2));
    base->startSearchCR();
    step(2);
    EXPECT_FALSE(base->_myTarget);
    step();
    EXPECT_EQ(base->_myTarget.get(), far);
}

TEST_F(CONCharacterRoutinesTest, ATargetLeavingTheDetectRangeIsDropped) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    park({slime});
    CONProbe* base = spawnProbe(ePrefabs::BaseTest1, eTeam::Team1, 0);
    base->_detectRange = 3;
    base->startSearchCR();
    step(3);
    ASSERT_EQ(base->_myTarget.get(), slime);
    slime->transform().setPosition({3.5f, -1, 0});
    step();
    EXPECT_FALSE(base->_myTarget);
}

// At play speed 0 the frame-counted steps go on and the timers stand still.
TEST_F(CONCharacterRoutinesTest, AtTimeScaleZeroFrameStepsGoOnAndTimersFreeze) {
    platform::Time::setTimeScale(0);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 1);
    CONProbe* base = spawnProbe(ePrefabs::BaseTest1, eTeam::Team1, 0);
    base->_detectRange = 3;
    base->startSearchCR();
    step();
    // Idle lasts one frame, and the search finds on its fourth step.
    EXPECT_EQ(slime->getStatus(), S::Move);
    step(2);
    EXPECT_EQ(base->_myTarget.get(), slime);
    slime->_myCharDt._myDeltaStat._deltaAttackDelay = 0.1f;
    slime->setStatus(S::Delay);
    step(100);
    EXPECT_EQ(slime->getStatus(), S::Delay);
    EXPECT_FLOAT_EQ(x(*slime), 1);
    platform::Time::setTimeScale(1);
    step(5);
    EXPECT_EQ(slime->getStatus(), S::Attack);
}

struct HandOverCase {
    S status;
    std::vector<std::string> changes;
};

TEST_F(CONCharacterRoutinesTest, TheOutStatusesHandOverAfterOneFrame) {
    const HandOverCase cases[] = {
        {S::DamageOut, {"None>DamageOut", "DamageOut>Move"}},
        {S::CatchOut, {"None>CatchOut", "CatchOut>Idle"}},
        {S::StunOut, {"None>StunOut", "StunOut>Idle"}},
        // DelayAfter's after-delay of 0 asks for Delay at once.
        {S::SkillOut, {"None>SkillOut", "SkillOut>DelayAfter", "DelayAfter>Delay"}},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(EnumName(c.status));
        CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 20);
        park({slime});
        log().clear();
        enter(*slime, c.status);
        EXPECT_EQ(slime->getStatus(), c.status);
        step();
        EXPECT_EQ(changes(*slime), c.changes);
        slime->setActive(false);
    }
}

TEST_F(CONCharacterRoutinesTest, ASkillStatusClearsTheShotAndHoldsUntilChanged) {
    CONProbe* paladin = spawnProbe(ePrefabs::Paladin, eTeam::Team1, 0);
    step();
    paladin->setVelocity({1, 0, 0});
    // Without an Fx_Skill template the pool logs it and the routine goes on.
    enter(*paladin, S::SkillReady);
    EXPECT_EQ(paladin->_myVelocity, (platform::Vector3{0, 0, 0}));
    // The probe's skeleton has no "SkillReady": the walk goes on playing.
    EXPECT_EQ(paladin->_myAnimation->currentAnimation(), "Move");
    paladin->_bSkillShot = true;
    enter(*paladin, S::Skill);
    EXPECT_FALSE(paladin->_bSkillShot);
    step(20);
    EXPECT_EQ(paladin->getStatus(), S::Skill);
    log().clear();
    paladin->setStatus(S::SkillOut);
    step(2);
    EXPECT_EQ(changes(*paladin),
              (std::vector<std::string>{"Skill>SkillOut", "SkillOut>DelayAfter", "DelayAfter>Delay"}));
}

// A monster killed in a knock-back keeps it; the walk after it sends the monster flying.
TEST_F(CONCharacterRoutinesTest, AMonsterKilledDuringDamageDiesAtItsNextWalkWithRateFourTenths) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    enter(*slime, S::Damage);
    EXPECT_TRUE(slime->getDamage(1000, 0));
    EXPECT_FLOAT_EQ(slime->_deathAwayRate, 1);
    EXPECT_FALSE(slime->_beHitColliderObj->activeSelf());
    step(5);
    EXPECT_EQ(slime->getStatus(), S::Damage);
    slime->setStatus(S::DamageOut);
    step(2);
    EXPECT_EQ(slime->getStatus(), S::DeathAway);
    EXPECT_FLOAT_EQ(slime->_deathAwayRate, 0.4f);
    // The walk switched the BeHit area back on before its death check switched it off.
    EXPECT_FALSE(slime->_beHitColliderObj->activeSelf());
}

struct PatrolCase {
    eMoveDir dir;
    float x;
    eMoveDir turnedTo;
    S status;
};

// The patrol turns near the castle and far from it, and each turn passes through Idle.
TEST_F(CONCharacterRoutinesTest, APatrolTurnsAtThreeAndAHalfAndAtTwentyFromTheCastle) {
    const PatrolCase cases[] = {
        {eMoveDir::Left, -4.6f, eMoveDir::Right, S::Idle},
        {eMoveDir::Left, -4.4f, eMoveDir::Left, S::Move},
        {eMoveDir::Right, 12.1f, eMoveDir::Left, S::Idle},
        {eMoveDir::Right, 11.9f, eMoveDir::Right, S::Move},
        {eMoveDir::Center, -20, eMoveDir::Center, S::Move},
    };
    placeCastle(-8);
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
    step();
    for (const PatrolCase& c : cases) {
        SCOPED_TRACE(c.x);
        sword->setStatus(S::Move);
        sword->_moveDir = c.dir;
        sword->transform().setPosition({c.x, -1, 0});
        sword->checkCurMoveDir();
        EXPECT_EQ(sword->_moveDir, c.turnedTo);
        EXPECT_EQ(sword->getStatus(), c.status);
    }
    // No turn while waiting.
    sword->setStatus(S::Wait);
    sword->_moveDir = eMoveDir::Left;
    sword->checkCurMoveDir();
    EXPECT_EQ(sword->_moveDir, eMoveDir::Left);
    // The patrol's speed follows its direction.
    const float speed = sword->_myCharDt.getMoveSpeed();
    sword->_moveDir = eMoveDir::Left;
    sword->setMoveSpeedByDir();
    EXPECT_EQ(sword->_myVelocity, (platform::Vector3{-speed, 0, 0}));
    sword->_moveDir = eMoveDir::Center;
    sword->setVelocity({0, 3, 0});
    sword->setMoveSpeedByDir();
    EXPECT_EQ(sword->_myVelocity, (platform::Vector3{0, 3, 0}));
}

TEST_F(CONCharacterRoutinesTest, ANearTargetSearchAttacksWithinOneAndAHalfRangesElseLooksFiveRangesWide) {
    CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 4);
    park({sword, slime});
    sword->transform().setPosition({0, -1, 0});
    slime->transform().setPosition({4, -1, 0});
    sword->setStatus(S::Move);
    // Nothing targeted: the wide search finds the slime at 4, within five attack ranges.
    sword->startNearTargetSearch();
    EXPECT_EQ(sword->_myTarget.get(), slime);
    EXPECT_EQ(sword->_moveDir, eMoveDir::Right);
    EXPECT_EQ(sword->getStatus(), S::Move);
    // Watched like any target, so that it is dropped when it dies.
    EXPECT_TRUE(sword->_targetCheckCR.running());
    slime->transform().setPosition({1.4f, -1, 0});
    sword->startNearTargetSearch();
    EXPECT_FLOAT_EQ(sword->tDistanceInMove, 1.4f);
    EXPECT_EQ(sword->getStatus(), S::Delay);
}

}  // namespace
