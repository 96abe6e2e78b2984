/*
 * Runs the monster classes through their attacks and checks what comes out of the pool, what the
 * event log records and what lands in the static boss gauge. A table pairs a kind with the class
 * expected on it and the result of its attack, and the first test walks that table, calling the
 * attack methods directly on each spawned monster. The later tests take single cases: reuse from
 * the pool, the choice of projectile, a lost target, two gauge writers and a pooled object of the
 * wrong class. The battle has been started and stepped one frame before a test body runs, and a
 * test that counts log lines clears the log first, so that earlier entries do not count.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/GamePlayData.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONProjectile.h"
#include "combatants/monsters/CONCatapuIt.h"
#include "combatants/monsters/CONGoblinRange.h"
#include "combatants/monsters/CONMonster.h"
#include "combatants/monsters/CONSkeletonHunter.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/game/LogCapture.h"
#include "tests/game/combatants/monsters/MonsterFixture.h"

namespace {

using Status = eCharacterStatus;

// One class of the roster, on a kind that carries it: what one attack lands, the sound, the gauge.
struct RosterRow {
    // CONGoblinRange is listed under three kinds because each of them throws a different
    // projectile; every other class has one row.
    ePrefabs kind;
    // Must equal the name in the type registry for the spawned object, so a kind that carries
    // another class fails its row.
    const char* className;
    // The projectile or area a shot takes from the pool; None for a melee class.
    ePrefabs lands;
    // Expected _bRotate of the shot. It is read only for the three goblin projectiles; in the
    // other rows false is a filler.
    bool spins;
    const char* sound;  // nullptr: silent
    // Compared as text with four decimals, so 0.4f is looked up as "0.4000"; it is not read when
    // the sound is nullptr.
    float volume;
    // Whether the monster copies its HP into GamePlayData::_bossCurHp during its frame.
    bool bossHp;
};

// A row whose lands is None goes through the melee branch, which always formats the sound, so such
// a row must name one. Only ranged rows may hold nullptr.
const RosterRow kRoster[] = {
    {ePrefabs::SlimeGreen, "CONSlimeGreen", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::SlimeThief, "CONSlimeThief", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::SlimeBlue, "CONSlimeBlue", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::SlimeWarrior, "CONSlimeWarrior", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f,
     false},
    {ePrefabs::SlimeRoyal, "CONSlimeRoyal", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, true},
    {ePrefabs::BatSkull, "CONBat", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::BatGolden, "CONBatGolden", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, true},
    {ePrefabs::GoblinHammer, "CONGoblin", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::GoblinBomb, "CONGoblinBomb", ePrefabs::Minion_Bomb, false, nullptr, 0, true},
    {ePrefabs::GoblinAxe, "CONGoblinRange", ePrefabs::Goblin_RangeAxe, true, nullptr, 0, false},
    {ePrefabs::GoblinDagger, "CONGoblinRange", ePrefabs::Goblin_RangeDagger, false, nullptr, 0, false},
    {ePrefabs::GoblinSpear, "CONGoblinRange", ePrefabs::Goblin_RangeSpear, false, nullptr, 0, false},
    {ePrefabs::SkeletonArcher, "CONSkeletonBowman", ePrefabs::Skeleton_Bow_Arrow, false,
     "effect_minion_attackBow", 0.4f, false},
    {ePrefabs::SkeletonHunter, "CONSkeletonHunter", ePrefabs::WideAreaAtk, false, "effect_hero_attackRifle",
     1.0f, false},
    {ePrefabs::SkeletonSniper, "CONSkeletonSniper", ePrefabs::WideAreaAtk, false, "effect_hero_attackRifle",
     1.0f, true},
    {ePrefabs::SkeletonSwordman, "CONSkeleton", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f,
     false},
    {ePrefabs::SkeletonChampion, "CONSkeletonChampion", ePrefabs::None, false, "effect_minion_attackMelee",
     0.4f, true},
    {ePrefabs::GrimDeathWhite, "CONGrimDeath", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f,
     false},
    {ePrefabs::GrimDeathChained, "CONGrimDeathChained", ePrefabs::None, false, "effect_minion_attackMelee",
     0.4f, true},
    {ePrefabs::CatapuIt, "CONCatapuIt", ePrefabs::CatapuIt_Bomb, false, nullptr, 0, false},
    {ePrefabs::GolemIce, "CONGolem", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::DragonWhite, "CONDragon", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::CatapultMetaled, "CONCatapultMetaled", ePrefabs::CatapuIt_Bomb, false, nullptr, 0, true},
    {ePrefabs::GolemMagic, "CONGolemMagic", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, true},
    {ePrefabs::DragonRed, "CONDragonRed", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, true},
    {ePrefabs::KnightGhost, "CONKnight", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, false},
    {ePrefabs::KnightDeath, "CONKnightDeath", ePrefabs::None, false, "effect_minion_attackMelee", 0.4f, true},
};

class MonsterRosterTest : public MonsterFixture {
protected:
    // The rows for the monster kinds are appended by the base SetUp, so they are in place before
    // the battle starts and before the first spawn.
    void SetUp() override {
        MonsterFixture::SetUp();
        startBattle();
        step();
    }

    // Gives null when the spawned object is not a CONMonster, so callers assert on the result
    // before using it. The default x keeps the monster in one known place on Team2's side of the
    // call.
    CONMonster* monster(ePrefabs kind, float x = 10) {
        return dynamic_cast<CONMonster*>(spawn(kind, eTeam::Team2, x));
    }

    // The pooled objects of the kind that are out.
    int outOf(ePrefabs kind) const {
        int out = 0;
        // A slot of the pool list may be empty, hence the null test before isActive().
        for (const auto& instance : pool()._poolListDic[kind])
            out += instance && instance->isActive() ? 1 : 0;
        return out;
    }
    // Returns the first active object in list order, which need not be the newest. That is enough
    // here because each goblin projectile belongs to a single row.
    const CONEntity* firstOut(ePrefabs kind) const {
        for (const auto& instance : pool()._poolListDic[kind]) {
            if (instance && instance->isActive()) return instance.get();
        }
        return nullptr;
    }
    // Rebuilds the name and volume of a sound entry, for example "effect_minion_attackMelee
    // 0.4000". logged() searches by substring, so the spacing and the four decimals must match the
    // log exactly.
    std::string soundLine(const RosterRow& row) const {
        return fmt::format("{} {:.4f}", row.sound, row.volume);
    }
};

TEST_F(MonsterRosterTest, EachClassLandsItsAttackWithItsSoundAndWritesTheGaugeOrNot) {
    for (const RosterRow& row : kRoster) {
        SCOPED_TRACE(row.className);
        CONMonster* actor = monster(row.kind);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(platform::TypeRegistry::of(*actor)->name(), row.className);
        EXPECT_EQ(actor->getStatus(), Status::Idle);
        step();  // the first frame fills the HP
        log().clear();
        if (row.lands == ePrefabs::None) {
            ASSERT_TRUE(actor->isMelee());
            // Opened at a narrower level: the swing widens it to All after binding the area.
            actor->_myTargetLv = eTargetLevel::GroundOnly;
            actor->MeleeAttack(true);
            EXPECT_TRUE(actor->_attackColliderObj->activeSelf());
            EXPECT_EQ(actor->_myTargetLv, eTargetLevel::All);
            // Narrowed once more, so that the check after the closing call proves that this call
            // widens the level too and does not just find what the opening call left.
            actor->_myTargetLv = eTargetLevel::GroundOnly;
            actor->MeleeAttack(false);
            EXPECT_FALSE(actor->_attackColliderObj->activeSelf());
            EXPECT_EQ(actor->_myTargetLv, eTargetLevel::All);
            // One opening and one closing call together give two sound lines.
            EXPECT_EQ(logged(soundLine(row)), 2);
        } else {
            ASSERT_FALSE(actor->isMelee());
            // Zeroed so that the equality below shows RangeAttack() filling in the power itself.
            actor->_hitData->_attackPower = sAttackPower::zero();
            actor->_targetPos = {4, -1, 1};
            // Compared as a difference: two rows share WideAreaAtk and two share CatapuIt_Bomb, so
            // an object from an earlier row may still be out.
            const int before = outOf(row.lands);
            actor->RangeAttack();
            EXPECT_EQ(actor->_hitData->_attackPower, actor->getAttackPower());
            EXPECT_EQ(outOf(row.lands), before + 1);
            EXPECT_EQ(logged(fmt::format("shot {}#", EnumName(row.lands))), 1) << log().tail(10);
            EXPECT_EQ(logged("by " + actor->logName()), 1) << log().tail(10);
            if (row.lands == ePrefabs::Goblin_RangeAxe || row.lands == ePrefabs::Goblin_RangeDagger ||
                row.lands == ePrefabs::Goblin_RangeSpear) {
                const auto* shot = dynamic_cast<const CONDirectFire*>(firstOut(row.lands));
                ASSERT_NE(shot, nullptr);
                EXPECT_EQ(shot->_bRotate, row.spins);
            }
            // Counts sound lines of any name, so a silent row must produce none and a sounding row
            // exactly one; the name and volume are checked after that.
            EXPECT_EQ(logged(" sound "), row.sound ? 1 : 0) << log().tail(10);
            if (row.sound) {
                EXPECT_EQ(logged(soundLine(row)), 1);
            }
        }
        // Minus one marks the gauge as untouched. After the frame a row with bossHp must show the
        // 37 set on the actor, and any other row must still show -1.
        GamePlayData::_bossCurHp = -1;
        actor->_myCurHP = 37;
        step();
        EXPECT_EQ(GamePlayData::_bossCurHp, row.bossHp ? 37.0f : -1.0f);
        // Taken out before the next row, or a boss of this row would keep writing the gauge that
        // later rows expect to stay at -1.
        actor->setActive(false);
    }
}

TEST_F(MonsterRosterTest, TheMeleeClassesStartWithoutATargetAndReturnToIdleWhenTakenAgain) {
    CONMonster* knight = monster(ePrefabs::KnightCursed);
    ASSERT_NE(knight, nullptr);
    EXPECT_FALSE(knight->_myTarget);
    // Half a second of battle takes the knight out of Idle; without that, the Idle check at the
    // end would hold even if nothing were reset.
    stepSeconds(0.5);
    EXPECT_NE(knight->getStatus(), Status::Idle);
    knight->setActive(false);
    CONMonster* again = monster(ePrefabs::KnightCursed);
    // The same pointer shows that the pool handed the object out again, so its Idle status comes
    // from a reset and not from a new object.
    EXPECT_EQ(again, knight);
    EXPECT_EQ(again->getStatus(), Status::Idle);
}

// Thrown stones by kind: only the fire catapult throws the fire stone.
TEST_F(MonsterRosterTest, OnlyTheFireCatapultThrowsTheFireStone) {
    const std::pair<ePrefabs, ePrefabs> cases[] = {
        {ePrefabs::CatapuIt, ePrefabs::CatapuIt_Bomb},
        {ePrefabs::CatapuItIroned, ePrefabs::CatapuIt_Bomb},
        {ePrefabs::CatapuItFire, ePrefabs::CatapuIt_FireStone},
    };
    for (const auto& [kind, stone] : cases) {
        SCOPED_TRACE(EnumName(kind));
        auto* catapult = dynamic_cast<CONCatapuIt*>(monster(kind));
        ASSERT_NE(catapult, nullptr);
        // Cleared for each case because the first two throw the same stone, and the second would
        // otherwise count two shots.
        log().clear();
        catapult->RangeAttack();
        EXPECT_EQ(catapult->eProjectTile, stone);
        EXPECT_EQ(logged(fmt::format("shot {}#", EnumName(stone))), 1) << log().tail(5);
    }
}

// The goblin thrower's class on a kind it does not name (here a catapult's) sets its power and
// fires nothing.
TEST_F(MonsterRosterTest, AGoblinThrowerOfAFourthKindSetsItsPowerAndFiresNothing) {
    // Replaces the kind's template with one that carries CONGoblinRange, while _myKind stays a
    // catapult's.
    addTemplate(ePrefabs::CatapuItIroned, R"({"base": "Prefabs/Game/_MonsterRanged", "name": "CatapuItIroned",
        "components": [{"type": "CONGoblinRange", "fields": {"_myKind": "CatapuItIroned"}}],
        "children": {"SpriteObject": {"components": [{"type": "SkeletonAnimation",
            "fields": {"skeleton": "CatapuItIroned"}}]}}})");
    // The list is emptied so that the spawn builds from the new template and cannot hand out an
    // object made from the former one.
    pool()._poolListDic[ePrefabs::CatapuItIroned].clear();
    auto* thrower = dynamic_cast<CONGoblinRange*>(monster(ePrefabs::CatapuItIroned));
    ASSERT_NE(thrower, nullptr);
    thrower->_hitData->_attackPower = sAttackPower::zero();
    log().clear();
    thrower->RangeAttack();
    EXPECT_EQ(thrower->_hitData->_attackPower, thrower->getAttackPower());
    EXPECT_EQ(thrower->eProjectTile, ePrefabs::None);
    EXPECT_EQ(logged("shot "), 0);
}

// The target dies between the aim and "Attack_Shoot": the shot lands on the point stored at the aim.
TEST_F(MonsterRosterTest, AHunterWhoseTargetIsGoneHitsTheStoredPoint) {
    auto* hunter = dynamic_cast<CONSkeletonHunter*>(monster(ePrefabs::SkeletonHunter));
    ASSERT_NE(hunter, nullptr);
    CONCharacter* target = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team1, 6);
    ASSERT_NE(target, nullptr);
    hunter->_myTarget = target;
    hunter->RangeAttack();
    EXPECT_EQ(hunter->_shootPos, target->getCenter());

    // A point away from the target's centre, so the check can tell the stored point from the
    // position left by the first attack.
    hunter->_targetPos = {5.5f, -1.25f, 2};
    hunter->clearTarget();
    log().clear();
    hunter->RangeAttack();
    EXPECT_EQ(hunter->_shootPos, hunter->_targetPos);
    // The log prints only x and y, with four decimals; the z of 2 does not appear.
    EXPECT_EQ(logged("to (5.5000, -1.2500)"), 1) << log().tail(5);
}

// Two boss-HP monsters alive at once: the gauge shows whichever wrote last in the frame.
TEST_F(MonsterRosterTest, OfTwoBossHpMonstersTheLaterWriterWins) {
    CONMonster* first = monster(ePrefabs::SlimeRoyal);
    CONMonster* second = monster(ePrefabs::GoblinBomb, 12);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    step();  // the first frame fills the HP
    first->_myCurHP = 11;
    second->_myCurHP = 22;
    step();
    // Both write every frame in creation order; the goblin was made later by the pool.
    EXPECT_EQ(GamePlayData::_bossCurHp, 22);
    // With the goblin inactive only the slime still writes, so its 11 shows after the next frame.
    second->setActive(false);
    step();
    EXPECT_EQ(GamePlayData::_bossCurHp, 11);
}

// A shooter whose pooled object is of the wrong class: logged once for the kind, the object given
// back, no shot; the next shot of that kind is dropped the same way without a second line.
TEST_F(MonsterRosterTest, APairingErrorIsLoggedOnceAndFreesTheObject) {
    // The arrow's template becomes a plain entity, so the pooled object is not the
    // CONSkeletonArrow the bowman asks for. The list is emptied next to drop arrows of the former
    // template.
    addTemplate(ePrefabs::Skeleton_Bow_Arrow, entityJson("Skeleton_Bow_Arrow"));
    pool()._poolListDic[ePrefabs::Skeleton_Bow_Arrow].clear();
    CONMonster* bowman = monster(ePrefabs::SkeletonBowman);
    ASSERT_NE(bowman, nullptr);
    std::vector<std::string> lines;
    {
        // Captures the program's own log, which is separate from the battle's event log cleared
        // below. The lines are copied out before the scope ends the capture.
        LogCapture capture(spdlog::level::info, "%v");
        log().clear();
        bowman->RangeAttack();
        bowman->RangeAttack();
        lines = capture.lines();
    }
    ASSERT_EQ(lines.size(), 1u);
    // The one line must name both the pooled kind and the class that was expected of it.
    EXPECT_NE(lines[0].find("Skeleton_Bow_Arrow"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("CONSkeletonArrow"), std::string::npos) << lines[0];
    EXPECT_EQ(outOf(ePrefabs::Skeleton_Bow_Arrow), 0);
    EXPECT_EQ(logged("shot "), 0);
    // The bow still sounds: only the arrow is missing.
    EXPECT_EQ(logged("effect_minion_attackBow"), 2);
}

}  // namespace
