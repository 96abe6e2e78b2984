/*
 * Makes castle towers attack by calling RangeAttack directly, then checks the hit records they
 * carry, the projectiles or areas they send and the effects these leave on a monster. Results are
 * read partly from the tower's fields and partly from the battle log, whose channels such as
 * "shot", "hit" and "cc" are counted by text. Each test calls begin() before it spawns units, and
 * clears the log where setup lines could disturb a count. Times are measured on the engine's clock
 * while the engine is stepped.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "combatants/towers/CONBlueBalista.h"
#include "combatants/towers/CONBlueFrost.h"
#include "combatants/towers/CONGreenWind.h"
#include "combatants/towers/CONPurpleGuard.h"
#include "combatants/towers/CONPurplePoison.h"
#include "combatants/towers/CONRedCannon.h"
#include "combatants/towers/CONRedMeteor.h"
#include "combatants/towers/CONYellowLightning.h"
#include "combatants/towers/CONYellowStorm.h"
#include "platform/engine/Time.h"
#include "tests/game/combatants/CastleUnitFixture.h"

namespace {

using S = eCharacterStatus;

class TowerTest : public CastleUnitFixture {
protected:
    // A tower of the player at (-6, y) and a monster standing still in None at x 2 on a lane, the
    // tower's target point on the monster's centre.
    CONCharacter* towerAimingAtAMonster(ePrefabs kind, float y = 2) {
        CONCharacter* tower = spawnUnit(kind, eTeam::Team1, -6, y);
        victim = spawnUnit(ePrefabs::SlimeGreen, eTeam::Team2, 2);
        if (!tower || !victim) return nullptr;
        step();
        // The status is forced and given a step to settle. Velocity and position are set only
        // afterwards, because the monster may have moved during the steps.
        victim->setStatus(S::None);
        step();
        victim->setVelocity({0, 0, 0});
        victim->transform().setPosition({2, -1.5f, 0});
        // Read after the monster is put in place; taken earlier, it would aim at the old centre.
        tower->_targetPos = victim->getCenter();
        // Counts made by the caller then start with the tower's attack and not with the spawning.
        log().clear();
        return tower;
    }
    // Engine time, which advances with the steps, so measured durations do not depend on the speed
    // of the machine.
    double now() const { return engine.core().time().time(); }
    // Steps until the "cc" channel has a line with the text; the time it took.
    double secondsUntilCc(const std::string& text, double maxSeconds) {
        // A line already logged since the last clear also satisfies the wait. A timeout is not
        // reported: the caller just gets back about maxSeconds and has to check the time or the
        // log itself.
        const double start = now();
        runUntil([&] { return count("cc", text) > 0; }, maxSeconds);
        return now() - start;
    }
    // Written the way the shot lines give a target, with four decimals and no z: (4, -1.5, 0)
    // becomes "(4.0000, -1.5000)".
    static std::string point(const platform::Vector3& at) {
        return fmt::format("({:.4f}, {:.4f})", at.x, at.y);
    }

    // Null until towerAimingAtAMonster sets it; each further call replaces it with a new monster.
    CONCharacter* victim = nullptr;
};

struct RecordCase {
    ePrefabs kind;
    std::function<std::shared_ptr<BaseHitData>(CONCharacter&)> record;
    eHitType type;
    eHitColor colour;
    // The record's own value: stun, slow or dot time, or knock-back distance.
    float value;
    // Compared only when the record is a SlowHitData; negative values slow.
    float slowRate = 0;
};

// Turns a pointer to a tower's record field into a getter that works on any CONCharacter, so that
// one table can hold fields of different classes and record types. The cast is to a reference, so
// a tower of another class throws std::bad_cast instead of yielding null.
template <class T, class R>
std::function<std::shared_ptr<BaseHitData>(CONCharacter&)> recordOf(std::shared_ptr<R> T::*field) {
    return [field](CONCharacter& tower) { return dynamic_cast<T&>(tower).*field; };
}

// Picks the field by the record's dynamic type. A record of none of the four types gives -1, which
// no row of the table expects, so it fails the comparison.
float valueOf(const BaseHitData& record) {
    if (auto* stun = dynamic_cast<const StunHitData*>(&record)) return stun->_stunTime;
    if (auto* slow = dynamic_cast<const SlowHitData*>(&record)) return slow->_slowTime;
    if (auto* dot = dynamic_cast<const DotHitData*>(&record)) return dot->_dotDurTime;
    if (auto* push = dynamic_cast<const KnockBackData*>(&record)) return push->_knockBackDist;
    return -1;
}

// The special records as built on creation, and prepared by every shot with the sheet's powers and
// the general record's most hits.
TEST_F(TowerTest, EachTowerBuildsItsRecordOnCreationAndPreparesItAtEveryShot) {
    begin();
    // GreenWind is listed in three tiers because its knock-back distance changes with the tier: 5,
    // 7.5 and 10.
    const RecordCase cases[] = {
        {ePrefabs::RedMeteor1, recordOf(&CONRedMeteor::_shData), eHitType::Normal, eHitColor::Red, 0},
        {ePrefabs::YellowStorm1, recordOf(&CONYellowStorm::_shData), eHitType::Normal, eHitColor::None, 0},
        {ePrefabs::YellowLightning1, recordOf(&CONYellowLightning::_shData), eHitType::Normal,
         eHitColor::None, 0},
        {ePrefabs::BlueFrost1, recordOf(&CONBlueFrost::_shData), eHitType::Slow, eHitColor::Blue, 1.5f,
         -0.5f},
        {ePrefabs::BlueBalista1, recordOf(&CONBlueBalista::_shData), eHitType::Slow, eHitColor::Blue, 1.5f,
         -0.3f},
        {ePrefabs::GreenWind1, recordOf(&CONGreenWind::_kbData), eHitType::KnockBack, eHitColor::None, 5},
        {ePrefabs::GreenWind2, recordOf(&CONGreenWind::_kbData), eHitType::KnockBack, eHitColor::None, 7.5f},
        {ePrefabs::GreenWind3, recordOf(&CONGreenWind::_kbData), eHitType::KnockBack, eHitColor::None, 10},
        {ePrefabs::PurpleGuard1, recordOf(&CONPurpleGuard::_dhData), eHitType::Dot, eHitColor::Purple, 3.5f},
        {ePrefabs::PurplePoison1, recordOf(&CONPurplePoison::_dhData), eHitType::Dot, eHitColor::Purple,
         3.5f},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        CONCharacter* tower = spawnUnit(c.kind, eTeam::Team1, -6, 2);
        ASSERT_NE(tower, nullptr);
        // The same pointer is read again after the shot, which shows that RangeAttack updates this
        // record in place; a newly built one would leave the power here at 0.
        const std::shared_ptr<BaseHitData> record = c.record(*tower);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->_hitType, c.type);
        EXPECT_EQ(record->_hitColor, c.colour);
        EXPECT_FLOAT_EQ(valueOf(*record), c.value);
        if (auto* slow = dynamic_cast<const SlowHitData*>(record.get())) {
            EXPECT_FLOAT_EQ(slow->_slowVelRate, c.slowRate);
        }
        // The poison tower's dot is the exception: it leads on to a slow, as the next test checks.
        if (c.kind != ePrefabs::PurplePoison1) {
            EXPECT_EQ(record->_nextData._nextType, eNextHit::None);
        }
        EXPECT_FLOAT_EQ(record->_attackPower._pPower, 0);

        // Set on the general record before the shot, so that finding 4 in the special record
        // proves it was carried over.
        tower->_hitData->_hitMaxCount = 4;
        tower->_targetPos = {2, 0, 0};
        tower->RangeAttack();
        EXPECT_FLOAT_EQ(record->_attackPower._pPower, 20);
        EXPECT_EQ(record->_hitMaxCount, 4);
        // Takes the tower out of the battle before the next kind is spawned on the same spot.
        tower->setActive(false);
    }
}

TEST_F(TowerTest, ThePoisonChainsItsSlowToTheEndOfItsDot) {
    begin();
    auto* tower = spawnUnit<CONPurplePoison>(ePrefabs::PurplePoison1, eTeam::Team1, -6, 2);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->_dhData->_nextData._nextType, eNextHit::Exit);
    // Both point to one object, so whatever is written to _shData also reaches the chained slow.
    EXPECT_EQ(tower->_dhData->_nextData._nextData, tower->_shData);
    EXPECT_EQ(tower->_shData->_hitType, eHitType::Slow);
    EXPECT_EQ(tower->_shData->_hitColor, eHitColor::Purple);
    EXPECT_FLOAT_EQ(tower->_shData->_slowTime, 1.5f);
    EXPECT_FLOAT_EQ(tower->_shData->_slowVelRate, -0.5f);
}

TEST_F(TowerTest, APoisonedMonsterIsSlowedForOneAndAHalfSecondsAfterItsDot) {
    begin();
    CONCharacter* tower = towerAimingAtAMonster(ePrefabs::PurplePoison1);
    ASSERT_NE(tower, nullptr);
    tower->RangeAttack();
    const std::string name = victim->logName();
    EXPECT_EQ(count("shot", "WideAreaAtk"), 1);
    // Brings the clock to the start of the dot; without this wait the next measurement would
    // include the time before the hit.
    secondsUntilCc(name + " Dot start", 1);
    const double dot = secondsUntilCc(name + " Dot end", 5);
    EXPECT_NEAR(dot, 3.5, 0.1);
    // The slow has already begun when the end of the dot is seen, so its time below is measured
    // from there.
    EXPECT_EQ(count("cc", name + " Slow start"), 1);
    EXPECT_EQ(victim->_myCC->_slowData, dynamic_cast<CONPurplePoison*>(tower)->_shData);
    const double slow = secondsUntilCc(name + " Slow end", 3);
    EXPECT_NEAR(slow, 1.5, 0.1);
}

// The 1.5 s given on creation is never used by a shot: the tier's time is set first. A thrown stone
// comes down short of its aim, so a trial throw by a tier-1 ballista from the same place shows where,
// and the monster stands there for the tier-2 tower's first throw.
TEST_F(TowerTest, ABallistaOfTierTwoSlowsForFourSecondsFromItsFirstShot) {
    begin();
    CONCharacter* tower = towerAimingAtAMonster(ePrefabs::BlueBalista2);
    // Same position and, below, the same aim as the tier-2 tower, so that its stone lands where
    // the other's will.
    CONCharacter* trial = spawnUnit(ePrefabs::BlueBalista1, eTeam::Team1, -6, 2);
    ASSERT_TRUE(tower && trial);
    trial->_targetPos = tower->_targetPos;
    // Moves the monster away from the aim during the trial throw, so that the trial does not slow
    // it.
    victim->transform().setPosition({12, -1.5f, 0});
    trial->RangeAttack();
    ASSERT_TRUE(runUntil([&] { return count("burst", "Tower_IceStone1") > 0; }, 3));
    const std::string burst = channel("burst").front();
    // The text " at (" is five characters long, so the number starts there, and stof stops at the
    // comma: " at (1.25, -1.5)" would give 1.25.
    const float landedX = std::stof(burst.substr(burst.find(" at (") + 5));
    // Lets the trial's burst pass before the monster is put on that spot.
    stepSeconds(0.5);
    victim->transform().setPosition({landedX, -1.5f, 0});
    // Drops the trial's lines; otherwise its stone would be counted with the one checked below.
    log().clear();

    tower->RangeAttack();
    const std::string name = victim->logName();
    EXPECT_EQ(count("shot", "Tower_IceStone1"), 1);
    secondsUntilCc(name + " Slow start", 5);
    ASSERT_NE(victim->_myCC->_slowData, nullptr);
    EXPECT_EQ(victim->_myCC->_slowData, dynamic_cast<CONBlueBalista*>(tower)->_shData);
    EXPECT_FLOAT_EQ(victim->_myCC->_slowData->_slowTime, 4);
    EXPECT_FLOAT_EQ(victim->_myCC->_slowData->_slowVelRate, -0.3f);
    // Timed from the slow's start, which the wait above has just reached, so the stone's flight is
    // not included.
    EXPECT_NEAR(secondsUntilCc(name + " Slow end", 6), 4, 0.1);
}

TEST_F(TowerTest, ThrowingTowersThrowWithTenAboveHeightThreeAndSixElse) {
    begin();
    struct Case {
        ePrefabs kind;
        float y;
        float power;
    };
    // Heights 3 and 3.01 bracket the limit: exactly 3 still throws with 6.
    const Case cases[] = {{ePrefabs::RedCannon1, 3.01f, 10},
                          {ePrefabs::RedCannon1, 3, 6},
                          {ePrefabs::RedCannon1, 0.73f, 6},
                          {ePrefabs::BlueBalista1, 7.35f, 10},
                          {ePrefabs::BlueBalista1, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at y {}", EnumName(c.kind), c.y));
        CONCharacter* tower = spawnUnit(c.kind, eTeam::Team1, -6, c.y);
        ASSERT_NE(tower, nullptr);
        tower->_targetPos = {2, -1, 0};
        tower->RangeAttack();
        // Each class has its own cannonPower, so the kind decides which cast to make.
        const float power = c.kind == ePrefabs::RedCannon1
                                ? dynamic_cast<CONRedCannon*>(tower)->cannonPower
                                : dynamic_cast<CONBlueBalista*>(tower)->cannonPower;
        EXPECT_FLOAT_EQ(power, c.power);
        tower->setActive(false);
    }
}

TEST_F(TowerTest, ACannonThrowsTheBombOfItsTier) {
    begin();
    // The "#" closes the projectile's name in the log; without it "Tower_Bomb" would also match
    // "Tower_Bomb2" and "Tower_Bomb3".
    const std::pair<ePrefabs, const char*> cases[] = {{ePrefabs::RedCannon1, "Tower_Bomb#"},
                                                      {ePrefabs::RedCannon2, "Tower_Bomb2#"},
                                                      {ePrefabs::RedCannon3, "Tower_Bomb3#"}};
    for (const auto& [kind, bomb] : cases) {
        SCOPED_TRACE(EnumName(kind));
        auto* cannon = spawnUnit<CONRedCannon>(kind, eTeam::Team1, -6, 2);
        ASSERT_NE(cannon, nullptr);
        // Zeroed first, so that the 20 found after the shot must have been written by it.
        cannon->_hitData->_attackPower = {0, 0};
        cannon->_targetPos = {2, -1, 0};
        log().clear();
        cannon->RangeAttack();
        // The length less one cuts off the "#", which is not part of the enum's name.
        EXPECT_EQ(cannon->eProjectTile, *EnumFromName<ePrefabs>(std::string(bomb, std::strlen(bomb) - 1)));
        EXPECT_EQ(count("shot", bomb), 1);
        EXPECT_EQ(count("shot", "by " + cannon->logName()), 1);
        EXPECT_FLOAT_EQ(cannon->_hitData->_attackPower._pPower, 20);
    }
}

// Each pending meteor lands on the target point the tower holds when its delay ends.
TEST_F(TowerTest, MeteorsLandOnTheTargetPointStoredWhenTheirDelayEnds) {
    begin();
    CONCharacter* tower = spawnUnit(ePrefabs::RedMeteor1, eTeam::Team1, -6, 2);
    ASSERT_NE(tower, nullptr);
    log().clear();
    const platform::Vector3 first{1, -1, 0}, second{4, -1.5f, 0};
    tower->_targetPos = first;
    tower->RangeAttack();
    stepSeconds(0.3);
    tower->RangeAttack();
    // Both meteors are pending now, at 0.3 s. The first was launched at the old point but must
    // still land on this one.
    tower->_targetPos = second;
    stepSeconds(0.3);
    // At 0.6 s nothing has fallen; at 0.8 s only the first has, as the second is then 0.5 s old;
    // by 1.1 s both have.
    EXPECT_EQ(count("shot", "WideAreaAtk"), 0);
    stepSeconds(0.2);
    ASSERT_EQ(count("shot", "WideAreaAtk"), 1);
    EXPECT_EQ(count("shot", "by " + tower->logName() + " to " + point(second)), 1);
    stepSeconds(0.3);
    EXPECT_EQ(count("shot", "by " + tower->logName() + " to " + point(second)), 2);
}

// Their records are of the stun kind with no stun time, and their hits plain Normal hits.
TEST_F(TowerTest, StormLightningAndMeteorTowersStunNothing) {
    begin();
    for (ePrefabs kind : {ePrefabs::YellowStorm1, ePrefabs::YellowLightning1, ePrefabs::RedMeteor1}) {
        SCOPED_TRACE(EnumName(kind));
        CONCharacter* tower = towerAimingAtAMonster(kind);
        ASSERT_NE(tower, nullptr);
        tower->RangeAttack();
        const std::string name = victim->logName();
        // The line gives physical power 20, magic power 0 and the hit type.
        ASSERT_TRUE(runUntil([&] { return count("hit", ">" + name + " 20 0 Normal") > 0; }, 2));
        // Leaves time for a stun to show after the hit before its absence is checked.
        stepSeconds(0.5);
        EXPECT_EQ(count("cc", "Stun"), 0);
        EXPECT_NE(victim->getStatus(), S::Stun);
        // Both leave the battle, so the next kind meets only its own monster.
        tower->setActive(false);
        victim->setActive(false);
    }
}

// A tower class on a kind outside its line is a pairing error of the templates: logged at creation,
// it never shoots.
TEST_F(TowerTest, ATowerClassOnAKindOutsideItsLineLogsAndNeverShoots) {
    // Must exist before the spawn, because the error is logged while the tower is being created.
    CapturedLog captured;
    addUnit(ePrefabs::RedMeteor1, "CONRedCannon", true);
    begin();
    auto* cannon = spawnUnit<CONRedCannon>(ePrefabs::RedMeteor1, eTeam::Team1, -6, 2);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(captured.count("RedMeteor1 is no kind of CONRedCannon"), 1);
    // Tier 0 marks a kind that is not in the class's line.
    EXPECT_EQ(cannon->tier(), 0);
    cannon->_targetPos = {2, -1, 0};
    log().clear();
    cannon->RangeAttack();
    step();
    EXPECT_TRUE(channel("shot").empty());
    // The mismatch costs the tower its shots only; it stays in the battle.
    EXPECT_TRUE(cannon->isActive());
}

}  // namespace
