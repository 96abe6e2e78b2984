/*
 * Checks how a character's status changes: which requests the guard lets through, which routine
 * then takes over, and how damage leads to death. A test puts a spawned character into a state,
 * calls setStatus or getDamage, and compares status, log and HP. Those calls act at once, so the
 * guard and damage tests need no step, while handing over to another routine takes a frame and the
 * routine tests step first. Case tables share one character or spawn one per row, and each row
 * sets up what it relies on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "platform/engine/Waits.h"
#include "tests/game/battle/actors/StatusFixture.h"

namespace {

using S = eCharacterStatus;

class CONCharacterStatusTest : public StatusFixture {};

struct GuardCase {
    S from;
    S to;
    bool accepted;
};

// Refusal has no return value to check, so it shows only in an unchanged status and an empty
// status log.
TEST_F(CONCharacterStatusTest, TheGuardRefusesChangesOutOfProtectedStatusesSilently) {
    const GuardCase cases[] = {
        {S::Skill, S::Move, false},       {S::Skill, S::Stun, false},
        {S::Skill, S::Death, false},      {S::Skill, S::Catch, true},
        {S::Skill, S::SkillOut, true},    {S::Invincible, S::Idle, false},
        {S::Summon, S::SkillOut, true},   {S::Cure, S::Catch, true},
        {S::SkillReady, S::Skill, true},  {S::SkillReady, S::Invincible, true},
        {S::SkillReady, S::Summon, true}, {S::SkillReady, S::Cure, true},
        {S::SkillReady, S::Catch, true},  {S::SkillReady, S::SkillOut, false},
        {S::SkillReady, S::Move, false},  {S::Stun, S::Move, false},
        {S::Stun, S::Delay, true},        {S::Stun, S::Idle, true},
        {S::Stun, S::Attack, true},       {S::Stun, S::DeathAway, true},
        {S::Death, S::Idle, true},        {S::Death, S::Move, false},
        {S::Death, S::DeathAway, false},  {S::Damage, S::DamageOut, true},
        {S::Damage, S::Idle, true},       {S::Damage, S::Move, false},
        {S::Damage, S::DeathAway, false}, {S::Catch, S::CatchOut, true},
        {S::Catch, S::Idle, false},       {S::Catch, S::Stun, false},
        {S::DeathAway, S::Stun, true},    {S::Wait, S::Victory, true},
        {S::CatchOut, S::Move, true},     {S::AttackAdd, S::Death, true},
    };
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    ASSERT_NE(slime, nullptr);
    // One slime serves every row, so each row first walks it back to None. No single request works
    // from everywhere: Skill refuses Idle but takes Catch, Catch leaves through CatchOut, and
    // Death and Damage take Idle directly. Requests that the current status refuses simply have no
    // effect.
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(EnumName(c.from) + " > " + EnumName(c.to));
        // Back to None through the guard from any status, then to the case's own status.
        for (S back : {S::Catch, S::CatchOut, S::Idle, S::None}) slime->setStatus(back);
        slime->setStatus(c.from);
        // A row whose starting status was not reached would test the wrong guard, so the test
        // stops here.
        ASSERT_EQ(slime->getStatus(), c.from);
        // Drops the lines logged by the walk back, so that the count below covers the case's own
        // change alone.
        log().clear();
        slime->setStatus(c.to);
        EXPECT_EQ(slime->getStatus(), c.accepted ? c.to : c.from);
        // Only accepted changes are logged.
        EXPECT_EQ(channel("status").size(), c.accepted ? 1u : 0u);
    }
}

// The slime spawns in Idle. Stun is accepted, but Stun refuses Move, so the second request adds no
// line.
TEST_F(CONCharacterStatusTest, AnAcceptedChangeIsLoggedWithBothNames) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    log().clear();
    slime->setStatus(S::Stun);
    slime->setStatus(S::Move);
    EXPECT_EQ(channel("status"), (std::vector<std::string>{slime->logName() + " Idle>Stun"}));
}

// A kind replaces a routine by registering its own of that name; it starts inside NextState.
class CONWalker : public CONProbe {
public:
    static void describe(platform::TypeBuilder<CONWalker>& t) {
        t.base<CONProbe>().routine("MoveState", &CONWalker::patrol);
    }
    // Counts the passes through the patrol loop, one per frame spent in Move.
    int steps = 0;

private:
    platform::Routine patrol() {
        while (getStatus() == S::Move) {
            ++steps;
            co_await platform::NextFrame{};
        }
        // Reached once another status has been set. Without this call the loop would end and no
        // routine would start for the new status.
        NextState();
    }
};

TEST_F(CONCharacterStatusTest, NextStateStartsTheKindsOwnRoutineByNameWithItsFirstStepInside) {
    // The template names its class as text, so CONWalker has to be registered before the spawn
    // that looks it up.
    platform::TypeRegistry::add<CONWalker>();
    std::string json = probe::probeJson("SlimeThief", "ProbeMelee", kCharacterAreas);
    // 8 is the length of "CONProbe". Only the first occurrence is replaced, and a template without
    // it would make replace throw.
    json.replace(json.find("CONProbe"), 8, "CONWalker");
    addTemplate(ePrefabs::SlimeThief, json);
    auto* walker = dynamic_cast<CONWalker*>(spawn(ePrefabs::SlimeThief, eTeam::Team2, 5));
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->getStatus(), S::Idle);
    step();
    // Idle lasts one frame, then the walker's own MoveState runs: its first step inside the start.
    EXPECT_EQ(walker->getStatus(), S::Move);
    // The count is already 1 because the routine runs up to its first co_await inside NextState.
    // Started a frame later it would still be 0. Two more frames make it 3.
    EXPECT_EQ(walker->steps, 1);
    EXPECT_EQ(walker->_myAnimation->currentAnimation(), "Move");
    step(2);
    EXPECT_EQ(walker->steps, 3);
}

TEST_F(CONCharacterStatusTest, VictoryIsAcceptedButStartsNoRoutine) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    slime->setStatus(S::None);
    step();
    // Taken after the step, when the None routine has replaced the walk's, so it is the one that
    // ends below.
    const std::size_t running = slime->runningRoutineCount();
    slime->setStatus(S::Victory);
    step();
    EXPECT_EQ(slime->getStatus(), S::Victory);
    // The None routine ended and nothing took its place.
    EXPECT_EQ(slime->runningRoutineCount(), running - 1);
    step(3);
    EXPECT_EQ(slime->getStatus(), S::Victory);
}

struct DamageCase {
    float hpBefore;
    float armour;
    float resistance;
    float p;
    float m;
    float hpAfter;
};

// The rows fit a factor of 200 / (200 + armour) on p, and the same with resistance on m. With
// resistance 200, p 100 and m 50 the loss is 100 + 25, so 1000 becomes 875. Armour 600 leaves a
// quarter of 100, giving 975.
TEST_F(CONCharacterStatusTest, DamageGoesThroughArmourThenMagicResistanceInSinglePrecision) {
    const DamageCase cases[] = {
        {1000, 0, 200, 100, 50, 875},
        {1000, 200, 0, 100, 0, 950},
        {1000, 600, 0, 100, 0, 975},
        // Worked out by hand, operation by operation in single precision, the quotient first.
        {100, 37, 13, 17.3f, 9.1f, 0x1.336cccp+6f},
        {1000, 77.7f, 0, 123.45f, 0, 0x1.c78baap+9f},
        {250, 0, 151.5f, 0, 33.3f, 0x1.ce1af2p+7f},
    };
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hpBefore << " " << c.armour << " " << c.resistance);
        slime->_myCharDt._myDeltaStat._deltaArmor = c.armour;
        slime->_myCharDt._myDeltaStat._deltaMagicResist = c.resistance;
        slime->_myCurHP = c.hpBefore;
        EXPECT_FALSE(slime->getDamage(c.p, c.m));
        // Compared exactly, not within a tolerance, so a changed order of operations or a step in
        // double precision can fail the hexadecimal rows.
        EXPECT_EQ(slime->_myCurHP, c.hpAfter);
        EXPECT_EQ(slime->getStatus(), S::Idle);
    }
}

struct KillCase {
    float hpBefore;
    float rate;
};

// One blow that kills sets the flight rate from the HP before it, clamped to 0.4..1; every later
// blow reports the death again.
TEST_F(CONCharacterStatusTest, AKillingBlowSetsTheFlightRateFromTheHpBeforeIt) {
    // The rows fit HP / 100 before the clamp: 70 gives 0.7, while 10 is raised to 0.4 and 150
    // lowered to 1.
    const KillCase cases[] = {{40, 0.4f}, {70, 0.7f}, {100, 1}, {150, 1}, {10, 0.4f}};
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.hpBefore);
        CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
        slime->_myCurHP = c.hpBefore;
        // The blow equals the HP, so exactly 0 left already counts as dead.
        EXPECT_TRUE(slime->getDamage(c.hpBefore, 0));
        EXPECT_FLOAT_EQ(slime->_deathAwayRate, c.rate);
        EXPECT_EQ(slime->getStatus(), S::DeathAway);
        EXPECT_FALSE(slime->_beHitColliderObj->activeSelf());
        // Even a blow of 0 returns true, so a caller can't take true to mean that this blow did
        // the killing.
        EXPECT_TRUE(slime->getDamage(0, 0));
        slime->setActive(false);
    }
}

// Bad data: a resistance at or below -200 would divide by zero or heal; it counts as 0.
TEST_F(CONCharacterStatusTest, AResistanceThatWouldTurnABlowIntoAHealCountsAsZero) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    // Unchecked, -200 would divide by 0 and -250 would give 200 / -50, a heal of four times the
    // blow. Counted as 0, both parts land in full: 100 - 10 - 20 = 70.
    for (float bad : {-200.0f, -250.0f, -1000.0f}) {
        SCOPED_TRACE(bad);
        slime->_myCharDt._myDeltaStat._deltaArmor = bad;
        slime->_myCharDt._myDeltaStat._deltaMagicResist = bad;
        slime->_myCurHP = 100;
        EXPECT_FALSE(slime->getDamage(10, 20));
        EXPECT_EQ(slime->_myCurHP, 70);
    }
    // Just above the bound the formula holds.
    slime->_myCharDt._myDeltaStat._deltaArmor = -100;
    slime->_myCharDt._myDeltaStat._deltaMagicResist = 0;
    slime->_myCurHP = 100;
    // 200 / (200 - 100) doubles the blow, so 10 takes 20 and leaves 80: negative armour above the
    // bound still raises damage.
    slime->getDamage(10, 0);
    EXPECT_EQ(slime->_myCurHP, 80);
}

}  // namespace
