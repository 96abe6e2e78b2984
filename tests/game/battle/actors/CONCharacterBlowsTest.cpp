/*
 * Checks what a blow, a heal or a shot does to the units involved: the HP, the queue of records on
 * the victim, the hit count of the source and the aim. The melee tests place an attacker and its
 * victims through attackerOver, swing, and read the outcome with hurt or from the event log.
 * Others hand a record straight to beHit or beHeal, or let the events of an attack animation drive
 * the action. The expected numbers rest on the fixture's character rows, such as 100 HP for
 * SlimeGreen and 12 damage for MinionHumanSword, so a change to those rows changes the results
 * here.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/hits/CatchData.h"
#include "battle/hits/StunHitData.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "battle/overlap/UCCollider2D.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/Time.h"
#include "tests/game/battle/actors/StatusFixture.h"
#include "tests/support/TestJson.h"

namespace {

using S = eCharacterStatus;

class CONCharacterBlowsTest : public StatusFixture {
protected:
    // A parked footman of the player with its melee box over the victims at x 0.2, 0.5, 0.8.
    CONProbe* attackerOver(const std::vector<ePrefabs>& victims, std::vector<CONProbe*>& made) {
        CONProbe* sword = spawnProbe(ePrefabs::MinionHumanSword, eTeam::Team1, 0);
        // The made list must come in empty: the x of a victim follows from its index in the list,
        // both here and in the placement below. Its order is the spawn order, which the tests
        // compare with the order of the hits.
        for (std::size_t i = 0; i < victims.size(); ++i) {
            made.push_back(spawnProbe(victims[i], eTeam::Team2, 0.2f + 0.3f * static_cast<float>(i)));
        }
        std::vector<CONCharacter*> all{sword};
        all.insert(all.end(), made.begin(), made.end());
        step();
        // Status None keeps the units from walking or attacking on their own, so that the swing
        // made by the test is the one that counts.
        for (CONCharacter* unit : all) unit->setStatus(S::None);
        step();
        // A spawned unit stands on its own lane, at y -1, -1.5 or -2, and may have moved during
        // the two steps. Placing them last puts the attacker and the victims on one line, where
        // the box, 1 wide and set 0.5 ahead, overlaps the 0.8 wide BeHit areas.
        sword->transform().setPosition({0, -1.5f, 0});
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i]->setVelocity({0, 0, 0});
            made[i]->transform().setPosition({0.2f + 0.3f * static_cast<float>(i), -1.5f, 0});
        }
        sword->setVelocity({0, 0, 0});
        return sword;
    }

    // Compares with the full HP of the unit, so a victim must start unhurt, and one healed above
    // its full HP counts as not hurt. The result keeps the order of the victims.
    static std::vector<bool> hurt(const std::vector<CONProbe*>& victims) {
        std::vector<bool> result;
        for (const CONProbe* victim : victims) result.push_back(victim->_myCurHP < victim->_myCharDt.getHP());
        return result;
    }
};

// One hit limit and, by victim in spawn order, whether it loses HP: a limit of 1 hurts the first
// of three, a limit of 3 hurts them all.
struct MaxHitCase {
    int maxHits;
    std::vector<bool> hurt;
};

// The box is bound and polls at once: the victims inside are judged in registry order until the
// attacker's hit count is used up.
TEST_F(CONCharacterBlowsTest, AMeleeBoxHitsInRegistryOrderUpToTheMaximumHits) {
    const MaxHitCase cases[] = {{1, {true, false, false}}, {3, {true, true, true}}};
    for (const MaxHitCase& c : cases) {
        SCOPED_TRACE(c.maxHits);
        std::vector<CONProbe*> victims;
        CONProbe* sword =
            attackerOver({ePrefabs::SlimeGreen, ePrefabs::SlimeGreen, ePrefabs::SlimeGreen}, victims);
        sword->_hitData->_hitMaxCount = c.maxHits;
        sword->_myHitCurCount = 0;
        // Cleared so that the first line of the hit channel below is the first blow of this swing.
        log().clear();
        sword->MeleeAttack(true);
        EXPECT_EQ(hurt(victims), c.hurt);
        EXPECT_EQ(sword->_myHitCurCount, c.maxHits);
        EXPECT_FLOAT_EQ(victims[0]->_myCurHP, 100 - 12);
        EXPECT_EQ(channel("hit").front(),
                  sword->logName() + ">" + victims[0]->logName() + " 12 0 Normal 100>88");
        // A second start before the end neither binds nor polls again.
        const std::size_t registered = areas().colList(eCollisionTag::AttackTeam1).size();
        sword->MeleeAttack(true);
        EXPECT_EQ(areas().colList(eCollisionTag::AttackTeam1).size(), registered);
        EXPECT_EQ(sword->_attackCol->runningRoutineCount(), 1u);
        sword->MeleeAttack(false);
        EXPECT_FALSE(sword->_attackColliderObj->activeSelf());
        // The units are freed and a frame passes before the next case; otherwise the old victims
        // would still stand inside the new attacker's box and could use up its hits.
        sword->setActive(false);
        for (CONProbe* victim : victims) victim->setActive(false);
        step();
    }
}

// One target level and the outcome for a ground slime, a flying slime and a base, in that order.
// The base counts as a ground target too, and HeroOnly hurts none of them because no hero is among
// them.
struct LevelCase {
    eTargetLevel level;
    std::vector<bool> hurt;
};

TEST_F(CONCharacterBlowsTest, TheTargetLevelChoosesWhichVictimsABoxMayHit) {
    const LevelCase cases[] = {
        {eTargetLevel::All, {true, true, true}},
        {eTargetLevel::GroundOnly, {true, false, true}},
        {eTargetLevel::BaseOnly, {false, false, true}},
        {eTargetLevel::HeroOnly, {false, false, false}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        std::vector<CONProbe*> victims;
        CONProbe* sword =
            attackerOver({ePrefabs::SlimeGreen, ePrefabs::SlimeThief, ePrefabs::BaseTest1}, victims);
        // Room for all three victims, so that a miss comes from the target level and not from a
        // used-up hit count.
        sword->_hitData->_hitMaxCount = 3;
        // The probe copies this into _myTargetLv as the swing starts, so it has to be set before
        // MeleeAttack(true).
        sword->_swingLevel = c.level;
        sword->MeleeAttack(true);
        EXPECT_EQ(hurt(victims), c.hurt);
        sword->setActive(false);
        for (CONProbe* victim : victims) victim->setActive(false);
        step();
    }
}

// A hero preparing or casting a skill drops every blow but a catch, which also does not count
// for the attacker otherwise.
TEST_F(CONCharacterBlowsTest, AHeroInItsSkillDropsAStunButTakesACatch) {
    CONProbe* paladin = spawnProbe(ePrefabs::Paladin, eTeam::Team1, 0);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 10);
    for (S skill : {S::SkillReady, S::Skill}) {
        SCOPED_TRACE(EnumName(skill));
        // Leads the hero back through a chain of statuses to the one under test, since the
        // previous round left it in another skill status with a catch in its queue. The assertion
        // below confirms that the requests were accepted.
        for (S back : {S::Catch, S::CatchOut, S::Idle, S::None, S::SkillReady, skill})
            paladin->setStatus(back);
        ASSERT_EQ(paladin->getStatus(), skill);
        paladin->_myCurHP = 300;
        paladin->_myCC->_myHitQueue.clear();
        slime->_myHitCurCount = 0;
        auto stun = std::make_shared<StunHitData>();
        stun->_hitType = eHitType::Stun;
        stun->_attackPower = {10, 0};
        EXPECT_FALSE(paladin->beHit(slime, stun));
        EXPECT_FLOAT_EQ(paladin->_myCurHP, 300);
        EXPECT_TRUE(paladin->_myCC->_myHitQueue.empty());
        EXPECT_EQ(slime->_myHitCurCount, 0);

        auto grab = std::make_shared<CatchData>();
        grab->_attackPower = {10, 0};
        // beHit returns false for the dropped stun and for the catch that lands, so the return
        // value does not tell them apart; the HP (300 to 290), the queue and the attacker's count
        // do.
        EXPECT_FALSE(paladin->beHit(slime, grab));
        EXPECT_FLOAT_EQ(paladin->_myCurHP, 290);
        ASSERT_EQ(paladin->_myCC->_myHitQueue.size(), 1u);
        // The victim queues the maker's own record.
        EXPECT_EQ(paladin->_myCC->_myHitQueue.front(), grab);
        EXPECT_EQ(slime->_myHitCurCount, 1);
    }
}

TEST_F(CONCharacterBlowsTest, ABlowOfTypeNoneDamagesButIsNotQueued) {
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 10);
    auto record = std::make_shared<BaseHitData>();
    record->_hitType = eHitType::None;
    // The second part of the power does damage by itself: 100 - 30 leaves 70. The blow also works
    // without an attacker.
    record->_attackPower = {0, 30};
    EXPECT_FALSE(slime->beHit(nullptr, record));
    EXPECT_FLOAT_EQ(slime->_myCurHP, 70);
    EXPECT_TRUE(slime->_myCC->_myHitQueue.empty());
}

struct HealCase {
    sHealPower power;
    eHitType type;
    float hpAfter;
    std::size_t queued;
};

// A rate is taken from the full HP, not the current one: 90 + 0.3 * 100 gives 120, above the
// maximum of 100. Power type None adds its amount as Abs does, 90 + 5 = 95. A record of hit type
// None is not queued but still counts for the healer.
TEST_F(CONCharacterBlowsTest, AHealAddsItsAmountUncappedAndCountsForItsSource) {
    const HealCase cases[] = {
        {{0.3f, ePowerType::Rate}, eHitType::Heal, 120, 1},
        {{5, ePowerType::Abs}, eHitType::Normal, 95, 1},
        {{5, ePowerType::None}, eHitType::None, 95, 0},
    };
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 10);
    CONProbe* healer = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 12);
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.hpAfter);
        slime->_myCurHP = 90;
        slime->_myCC->_myHitQueue.clear();
        healer->_myHitCurCount = 0;
        auto record = std::make_shared<BaseHitData>();
        record->_hitType = c.type;
        record->_healPower = c.power;
        EXPECT_FALSE(slime->beHeal(healer, record));
        EXPECT_FLOAT_EQ(slime->_myCurHP, c.hpAfter);
        EXPECT_EQ(slime->_myCC->_myHitQueue.size(), c.queued);
        EXPECT_EQ(healer->_myHitCurCount, 1);
    }
    // No status protects against a heal.
    slime->setStatus(S::Damage);
    slime->_myCurHP = 50;
    // The short form takes a rate and has no source, hence the dashes in the log line: 50 + 0.2 *
    // 100 = 70.
    slime->heal(0.2f);
    EXPECT_FLOAT_EQ(slime->_myCurHP, 70);
    EXPECT_EQ(channel("heal").back(), "-->" + slime->logName() + " 50>70");
}

TEST_F(CONCharacterBlowsTest, AShotAimsAtTheTargetsCentreOrKeepsTheOldAimWithoutOne) {
    CONProbe* bow = spawnProbe(ePrefabs::MinionHumanBow, eTeam::Team1, 0);
    CONProbe* slime = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team2, 30);
    park({bow, slime});
    bow->_targetPos = {7, 8, 9};
    enter(*bow, S::Attack);
    ASSERT_TRUE(runUntil([&] { return bow->_shots == 1; }, 1));
    EXPECT_EQ(bow->_lastShotAt, (platform::Vector3{7, 8, 9}));

    // The first attack has to end before the next request, so that the second shot belongs to a
    // new attack.
    ASSERT_TRUE(runUntil([&] { return bow->getStatus() != S::Attack; }, 1));
    bow->_myTarget = slime;
    bow->_myTargetChar = slime;
    // The slime stands 30 away while the bowman's row has Range 8 and RangeEnd 10; the wider range
    // keeps it within reach as a target.
    bow->_detectRange = 100;
    bow->setStatus(S::Attack);
    ASSERT_TRUE(runUntil([&] { return bow->_shots == 2; }, 2));
    const platform::Vector3 centre = slime->getCenter();
    // The aim takes x and y from the centre of the target but z from the shooter.
    EXPECT_EQ(bow->_lastShotAt, (platform::Vector3{centre.x, centre.y, bow->transform().position().z}));
}

class CONCharacterFastBlowsTest : public CONCharacterBlowsTest {
protected:
    // 12 frames a second at play speed 3: a quarter second of animation per frame.
    BattleSetup setup() const override {
        BattleSetup fast;
        fast.frameRate = 12;
        return fast;
    }
};

// The start and the end of the box fall into one advance; the box still hits, and the swing runs
// through DelayAfter into the next Delay.
TEST_F(CONCharacterFastBlowsTest, AtThreeTimesTheBoxOpenedAndClosedInOneAdvanceStillHits) {
    std::vector<CONProbe*> victims;
    CONProbe* sword = attackerOver({ePrefabs::SlimeGreen}, victims);
    // Set after the placement, so that the settling frames in attackerOver still run at normal
    // speed.
    platform::Time::setTimeScale(3);
    log().clear();
    enter(*sword, S::Attack);
    ASSERT_EQ(sword->_myAnimation->currentAnimation(), "Attack");
    // The animation reaches 0.25 s, short of Attack_Start at 0.3 s, so the victim is still unhurt.
    step();
    EXPECT_FLOAT_EQ(victims[0]->_myCurHP, 100);
    // The step from 0.25 to 0.5 s passes both 0.3 and 0.45 s: the box opens, hits for 12 and
    // closes within one frame.
    step();
    EXPECT_FLOAT_EQ(victims[0]->_myCurHP, 88);
    EXPECT_FALSE(sword->_attackColliderObj->activeSelf());
    EXPECT_EQ(sword->_atkCount, 1);
    ASSERT_TRUE(runUntil([&] { return sword->getStatus() != S::Attack; }, 1));
    const std::vector<std::string> changes = channel("status");
    EXPECT_NE(std::find(changes.begin(), changes.end(), sword->logName() + " Attack>DelayAfter"),
              changes.end());
}

}  // namespace

namespace {

// A kind with an add-attack: it counts what the add-attack's events ask of it.
class CONAdder : public CONProbe {
public:
    static void describe(platform::TypeBuilder<CONAdder>& t) { t.base<CONProbe>(); }
    // Counts without calling the base class, so no box opens and no blow lands; the test sees just
    // which events arrived.
    void attackAddMelee(bool on) override { (on ? opened : closed) += 1; }
    void attackAddRange() override { ++added; }
    int opened = 0, closed = 0, added = 0;
};

TEST_F(CONCharacterBlowsTest, AnAddAttacksEventsGoToTheAddAttackAndItsEndToDelayAfter) {
    platform::TypeRegistry::add<CONAdder>();
    platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(testjson::parse(R"({"animations": {
        "Idle": {"duration": 1}, "Move": {"duration": 1},
        "AttackAdd": {"duration": 0.5, "events": [{"name": "Attack_Start", "time": 0.1},
            {"name": "Attack_End", "time": 0.2}, {"name": "Attack_Shoot", "time": 0.3},
            {"name": "AniEnd_Attack", "time": 0.5}]}}})"),
                                                                    "ProbeAdd"));
    std::string json = probe::probeJson("SlimeThief", "ProbeAdd", kCharacterAreas);
    // Swaps the component type in the finished text; the first match is the type, as the kind name
    // before it does not contain CONProbe.
    json.replace(json.find("CONProbe"), 8, "CONAdder");
    addTemplate(ePrefabs::SlimeThief, json);
    auto* adder = dynamic_cast<CONAdder*>(spawn(ePrefabs::SlimeThief, eTeam::Team2, 5));
    CONProbe* target = spawnProbe(ePrefabs::SlimeGreen, eTeam::Team1, 4);
    ASSERT_NE(adder, nullptr);
    step();
    // Starts above zero so that the reset on entering AttackAdd shows.
    adder->_atkCount = 4;
    adder->_targetPos = {7, 8, 9};
    adder->_myTarget = target;
    log().clear();
    enter(*adder, S::AttackAdd);
    EXPECT_EQ(adder->_atkCount, 0);
    EXPECT_EQ(adder->_myAnimation->currentAnimation(), "AttackAdd");
    ASSERT_TRUE(runUntil([&] { return adder->getStatus() != S::AttackAdd; }, 1));
    EXPECT_EQ(adder->opened, 1);
    EXPECT_EQ(adder->closed, 1);
    EXPECT_EQ(adder->added, 1);
    // The add-attack's shot does not refresh the aim, and the normal attack's shot is not taken.
    EXPECT_EQ(adder->_targetPos, (platform::Vector3{7, 8, 9}));
    EXPECT_EQ(adder->_shots, 0);
    // Reading the first two lines of the channel also requires that no other unit changes its
    // status in between.
    EXPECT_EQ(channel("status").front(), adder->logName() + " Move>AttackAdd");
    EXPECT_EQ(channel("status").at(1), adder->logName() + " AttackAdd>DelayAfter");
}

}  // namespace
