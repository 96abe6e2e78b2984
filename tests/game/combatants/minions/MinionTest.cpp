#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/shots/CONHumanBomb.h"
#include "combatants/minions/CONMinionHumanSword.h"
#include "core/saved/UserTownData.h"
#include "platform/engine/Time.h"
#include "tests/game/combatants/CastleUnitFixture.h"

namespace {

using S = eCharacterStatus;

class MinionTest : public CastleUnitFixture {
protected:
    // Spawned units stand still in None at the given x on one lane, so that only the calls of a test
    // move them.
    void parkAt(std::initializer_list<std::pair<CONCharacter*, float>> units) {
        step();
        for (const auto& [unit, x] : units) unit->setStatus(S::None);
        step();
        for (const auto& [unit, x] : units) {
            unit->setVelocity({0, 0, 0});
            unit->transform().setPosition({x, -1.5f, 0});
        }
    }
    static bool hurt(const CONCharacter& unit) { return unit._myCurHP < unit._myCharDt.getHP(); }
    // The active instances of a kind the pool holds.
    std::vector<CONEntity*> active(ePrefabs kind) {
        std::vector<CONEntity*> found;
        for (const auto& instance : pool()._poolListDic[kind]) {
            if (instance && instance->isActive()) found.push_back(instance.get());
        }
        return found;
    }
};

TEST_F(MinionTest, EachClassStartsInItsStatusAndTargetLevel) {
    begin();
    struct Case {
        ePrefabs kind;
        S status;
        eTargetLevel level;
    };
    const Case cases[] = {
        {ePrefabs::MinionHumanSword, S::None, eTargetLevel::All},
        {ePrefabs::GoblinSpear, S::Idle, eTargetLevel::All},
        {ePrefabs::GoblinAxe, S::Idle, eTargetLevel::All},
        {ePrefabs::GoblinHammer, S::Idle, eTargetLevel::All},
        {ePrefabs::MinionHumanBow, S::Idle, eTargetLevel::All},
        {ePrefabs::MinionHumanBomb, S::Idle, eTargetLevel::GroundOnly},
        {ePrefabs::MinionCatapult, S::Idle, eTargetLevel::All},
        {ePrefabs::GoblinBomb, S::Idle, eTargetLevel::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        CONCharacter* unit = spawnUnit(c.kind, eTeam::Team1, -4);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getStatus(), c.status);
        EXPECT_EQ(unit->_myTargetLv, c.level);
    }
}

// Every switch of the box, on and off, sets the class's level (when it has one) and plays its sound.
TEST_F(MinionTest, MeleeSwingsSetTheirLevelAndSoundOnEverySwitch) {
    begin();
    struct Case {
        ePrefabs kind;
        eTargetLevel level;
        const char* sound;
    };
    // HeroOnly is written before the swing: a class without a level keeps it.
    const Case cases[] = {
        {ePrefabs::MinionHumanSword, eTargetLevel::GroundOnly, "effect_minion_attackMelee"},
        {ePrefabs::GoblinSpear, eTargetLevel::HeroOnly, "effect_minion_attackSpear"},
        {ePrefabs::GoblinAxe, eTargetLevel::All, "effect_minion_attackMelee"},
        {ePrefabs::GoblinHammer, eTargetLevel::HeroOnly, "effect_wood1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        CONCharacter* unit = spawnUnit(c.kind, eTeam::Team1, -4);
        ASSERT_NE(unit, nullptr);
        unit->_myTargetLv = eTargetLevel::HeroOnly;
        log().clear();
        unit->MeleeAttack(true);
        EXPECT_EQ(unit->_myTargetLv, c.level);
        unit->MeleeAttack(false);
        const std::string line = std::string(c.sound) + " 0.4000";
        EXPECT_EQ(channel("sound"), (std::vector<std::string>{line, line}));
    }
}

// The level is set after the box is switched on and has judged the victims inside: a footman's first
// swing still strikes a bat at the level it was enabled with, its later swings only ground units.
TEST_F(MinionTest, FootmenStrikeOnlyGroundUnitsFromTheirSecondSwingGoblinAxesStrikeBats) {
    begin();
    struct Case {
        ePrefabs kind;
        std::vector<bool> batHurtBySwing;
    };
    const Case cases[] = {{ePrefabs::MinionHumanSword, {true, false, false}},
                          {ePrefabs::GoblinAxe, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        CONCharacter* attacker = spawnUnit(c.kind, eTeam::Team1, 0);
        CONCharacter* slime = spawnUnit(ePrefabs::SlimeGreen, eTeam::Team2, 0.4f);
        CONCharacter* bat = spawnUnit(ePrefabs::BatHorned, eTeam::Team2, 0.6f);
        ASSERT_TRUE(attacker && slime && bat);
        parkAt({{attacker, 0}, {slime, 0.4f}, {bat, 0.6f}});
        attacker->_hitData->_hitMaxCount = 2;
        std::vector<bool> batHurt;
        for (std::size_t swing = 0; swing < c.batHurtBySwing.size(); ++swing) {
            slime->_myCurHP = slime->_myCharDt.getHP();
            bat->_myCurHP = bat->_myCharDt.getHP();
            attacker->_myHitCurCount = 0;
            attacker->MeleeAttack(true);
            attacker->MeleeAttack(false);
            EXPECT_TRUE(hurt(*slime)) << "swing " << swing;
            batHurt.push_back(hurt(*bat));
        }
        EXPECT_EQ(batHurt, c.batHurtBySwing);
        for (CONCharacter* unit : {attacker, slime, bat}) unit->setActive(false);
    }
}

// Each shot carries the minion's own record with the powers of the moment, from its shoot point.
TEST_F(MinionTest, RangedMinionsShootTheirObjectWithTheirRecord) {
    begin();
    struct Case {
        ePrefabs kind;
        ePrefabs shot;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {ePrefabs::MinionHumanBow, ePrefabs::Minion_Bow_Arrow, {"effect_minion_attackBow 0.4000"}},
        {ePrefabs::GoblinBomb, ePrefabs::Minion_Bomb, {}},
        {ePrefabs::MinionHumanBomb, ePrefabs::Human_Bomb, {}},
        {ePrefabs::MinionCatapult, ePrefabs::Human_CatapuIt_Bomb, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        CONCharacter* unit = spawnUnit(c.kind, eTeam::Team1, -4, 1);
        ASSERT_NE(unit, nullptr);
        unit->_hitData->_attackPower = {0, 0};
        unit->_targetPos = {4, 1, 0};
        log().clear();
        unit->RangeAttack();
        EXPECT_FLOAT_EQ(unit->_hitData->_attackPower._pPower, unit->getAttackPower()._pPower);
        EXPECT_GT(unit->_hitData->_attackPower._pPower, 0);
        const std::vector<CONEntity*> shots = active(c.shot);
        ASSERT_EQ(shots.size(), 1u);
        auto* shot = dynamic_cast<CONProjectile*>(shots[0]);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->_myShooter.get(), unit);
        EXPECT_EQ(shot->_myTeam, eTeam::Team1);
        EXPECT_FLOAT_EQ(shot->_originPos.x, -3.5f);
        EXPECT_EQ(channel("sound"), c.sounds);
        shot->setActive(false);
    }
}

// The bomb man's bomb flies as one thrown with power 30 above y 3 and 12 at or below it.
TEST_F(MinionTest, BombMenThrowHarderAboveHeightThree) {
    begin();
    struct Case {
        float y;
        float power;
    };
    for (const Case c : {Case{3.01f, 30}, Case{3, 12}, Case{2.9f, 12}}) {
        SCOPED_TRACE(c.y);
        auto* bombMan = spawnUnit(ePrefabs::MinionHumanBomb, eTeam::Team1, -4, c.y);
        ASSERT_NE(bombMan, nullptr);
        bombMan->_targetPos = {3, c.y, 0};
        bombMan->RangeAttack();
        ASSERT_EQ(active(ePrefabs::Human_Bomb).size(), 1u);
        auto* thrown = dynamic_cast<CONHumanBomb*>(active(ePrefabs::Human_Bomb)[0]);
        ASSERT_NE(thrown, nullptr);
        auto* reference =
            dynamic_cast<CONHumanBomb*>(pool().createObj(ePrefabs::Human_Bomb, thrown->_originPos));
        ASSERT_NE(reference, nullptr);
        reference->shootByTower(bombMan->_targetPos, eTeam::Team1, bombMan->_hitData, ePrefabs::None, c.power,
                                ePrefabs::Fx_BombBlast, "");
        EXPECT_FLOAT_EQ(thrown->_shootYvelocity, reference->_shootYvelocity);
        for (CONEntity* entity : {static_cast<CONEntity*>(bombMan), static_cast<CONEntity*>(thrown),
                                  static_cast<CONEntity*>(reference)}) {
            entity->setActive(false);
        }
    }
}

TEST_F(MinionTest, ACatapultStandsStillAfterEveryEnableUntilItsSheetIsBuiltAgain) {
    begin();
    CONCharacter* catapult = spawnUnit(ePrefabs::MinionCatapult, eTeam::Team1, -6);
    ASSERT_NE(catapult, nullptr);
    EXPECT_EQ(catapult->_myCharDt.getMoveSpeed(), 0);
    catapult->initChar(2, 0);
    EXPECT_GE(catapult->_myCharDt.getMoveSpeed(), 1.5f);
    catapult->setActive(false);
    CONCharacter* again = spawnUnit(ePrefabs::MinionCatapult, eTeam::Team1, -6);
    ASSERT_EQ(again, catapult);
    EXPECT_EQ(again->_myCharDt.getMoveSpeed(), 0);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(again->transform().position().x, -6);
}

// A reused footman that died (a town upgrade finishing mid-battle takes it again) must not replay
// its death: it waits in None and walks when let go.
TEST_F(MinionTest, AFootmanKilledFreedAndTakenAgainWaitsInNoneAndWalksWhenLetGo) {
    begin();
    auto* footman = spawnUnit<CONMinionHumanSword>(ePrefabs::MinionHumanSword, eTeam::Team1, -4);
    ASSERT_NE(footman, nullptr);
    footman->StartMoveStatus();
    step();
    footman->getDamage(1e6f, 0);
    const std::string firstLife = footman->logName();
    ASSERT_TRUE(runUntil([&] { return !footman->isActive(); }, 10));
    EXPECT_EQ(count("death", "MinionHumanSword"), 1);
    EXPECT_EQ(count("death", firstLife), 1);

    auto* again = spawnUnit<CONMinionHumanSword>(ePrefabs::MinionHumanSword, eTeam::Team1, -4);
    ASSERT_EQ(again, footman);
    EXPECT_EQ(again->getStatus(), S::None);
    stepSeconds(1);
    EXPECT_EQ(again->getStatus(), S::None);
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(count("death", "MinionHumanSword"), 1);

    again->StartMoveStatus();
    step(2);
    EXPECT_EQ(again->getStatus(), S::Move);
    EXPECT_GT(again->_myVelocity.x, 0);
}

// The stage driver lets the footmen walk when a battle is made ready and when it puts them back at
// the castle; until then they wait in None.
TEST_F(MinionTest, FootmenWalkWhenTheBattleIsMadeReadyAndWhenPutBackAtTheCastle) {
    UserTownData::SetUpgradeCnt("bldg_barrack_01", 1);
    // The fixture's data has no castle rows: a plain entity stands as the castle.
    addTemplate(ePrefabs::BaseBlank, entityJson("BaseBlank"));
    BattleSetup setup;
    setup.minionLevel = 2;
    startBattle(setup);
    MGStage& stage = *GameSceneClass::_gMGGame->_gStageManager;
    stage._baseEn[0] = pool().createObj(ePrefabs::BaseBlank, {-8.57f, -1, 0});
    std::vector<CONCharacter*> footmen;
    for (const auto& slot : stage._footManEn) {
        if (CONCharacter* footman = MGStage::live(slot)) footmen.push_back(footman);
    }
    ASSERT_EQ(footmen.size(), 2u);
    step(3);
    for (CONCharacter* footman : footmen) EXPECT_EQ(footman->getStatus(), S::None);

    stage.setBattleReadyData();
    step(2);
    for (CONCharacter* footman : footmen) EXPECT_EQ(footman->getStatus(), S::Move);

    for (CONCharacter* footman : footmen) {
        footman->setStatus(S::None);
        footman->setVelocity({0, 0, 0});
    }
    step();
    stage.setFootmanToBase();
    for (CONCharacter* footman : footmen) EXPECT_FLOAT_EQ(footman->transform().position().x, -8.57f + 5.5f);
    step(2);
    for (CONCharacter* footman : footmen) EXPECT_EQ(footman->getStatus(), S::Move);
}

// A shot object that is not of the class its shooter calls is a pairing error of the content: it is
// logged once for its kind and given back, and the battle goes on.
TEST_F(MinionTest, AShotOfTheWrongClassIsLoggedOnceAndGivenBack) {
    addTemplate(ePrefabs::Minion_Bow_Arrow, entityJson("Minion_Bow_Arrow"));
    begin();
    CapturedLog captured;
    CONCharacter* bow = spawnUnit(ePrefabs::MinionHumanBow, eTeam::Team1, -4, 1);
    ASSERT_NE(bow, nullptr);
    bow->_targetPos = {4, 1, 0};
    bow->RangeAttack();
    bow->RangeAttack();
    EXPECT_TRUE(active(ePrefabs::Minion_Bow_Arrow).empty());
    EXPECT_EQ(captured.count("Minion_Bow_Arrow is no CONProjectile"), 1);
    step();
    EXPECT_TRUE(bow->isActive());
}

}  // namespace
