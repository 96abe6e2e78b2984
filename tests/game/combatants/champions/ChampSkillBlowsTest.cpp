#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/SlowHitData.h"
#include "tests/game/combatants/champions/ChampSkillFixture.h"

namespace {

using Status = eCharacterStatus;

std::shared_ptr<BaseHitData> blow(float power, eHitType type = eHitType::Normal) {
    auto record = std::make_shared<BaseHitData>();
    record->_hitType = type;
    record->_attackPower = {power, 0};
    record->_hitMaxCount = 5;
    return record;
}

// While it prepares or performs a skill only a catch reaches the champion; every other blow is
// dropped without counting for the attacker.
TEST_F(ChampSkillTest, SkillStatusesDropEveryBlowButACatch) {
    CONChamp& champ = fight();
    CONCharacter* minion = minionAt(12);
    for (Status status :
         {Status::SkillReady, Status::Skill, Status::Invincible, Status::Summon, Status::Cure}) {
        SCOPED_TRACE(static_cast<int>(status));
        champ._myStatus = status;
        champ._myCurHP = 1000;
        minion->_myHitCurCount = 0;
        EXPECT_FALSE(champ.beHit(minion, blow(100)));
        EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
        EXPECT_EQ(minion->_myHitCurCount, 0);
        EXPECT_FALSE(champ.beHit(minion, blow(100, eHitType::Catch)));
        EXPECT_LT(champ._myCurHP, 1000);
        EXPECT_EQ(minion->_myHitCurCount, 1);
    }
}

// An invincible champion takes no damage but keeps the blow's effect, and leaves the attacker's
// record as it was: the same record still deals its full power to the next victim, and a damage
// over time that lands on the champion ticks for nothing.
TEST_F(ChampSkillTest, AnInvincibleChampionTakesNothingAndLeavesTheRecordWhole) {
    CONChamp& champ = fight();
    CONCharacter* minion = minionAt(12);
    CONCharacter* escort = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 12);
    skill()._bInvincibleOn = true;

    auto slow = std::make_shared<SlowHitData>();
    slow->_hitType = eHitType::Slow;
    slow->_attackPower = {30, 0};
    slow->_slowTime = 2;
    slow->_slowVelRate = -0.5f;
    slow->_hitMaxCount = 5;
    EXPECT_FALSE(champ.beHit(minion, slow));
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
    EXPECT_FLOAT_EQ(slow->_attackPower._pPower, 30);
    const float escortBefore = escort->_myCurHP;
    escort->beHit(minion, slow);
    EXPECT_FLOAT_EQ(escort->_myCurHP, escortBefore - 30);
    step(2);
    EXPECT_EQ(count("cc " + champ.logName() + " Slow start"), 1);

    auto dot = std::make_shared<DotHitData>();
    dot->_hitType = eHitType::Dot;
    dot->_attackPower = {300, 0};
    dot->_dotDurTime = 3;
    champ.beHit(minion, dot);
    stepSeconds(4);
    EXPECT_EQ(count("cc " + champ.logName() + " Dot start"), 1);
    EXPECT_EQ(count("cc " + champ.logName() + " Dot end"), 1);
    EXPECT_FLOAT_EQ(champ._myCurHP, 1000);
    EXPECT_FLOAT_EQ(dot->_attackPower._pPower, 300);
}

// The fall is reported once, for the player's win, and takes the enemy side down with it.
TEST_F(ChampSkillTest, TheFallIsReportedOnceAndWinsTheBattle) {
    CONChamp& champ = fight();
    CONCharacter* escort = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 12);
    CONCharacter* minion = minionAt(12);
    champ._myCurHP = 50;
    EXPECT_TRUE(champ.beHit(minion, blow(100)));
    EXPECT_TRUE(champ.beHit(minion, blow(100)));
    EXPECT_EQ(champ.getStatus(), Status::Death);
    EXPECT_TRUE(champ._bSendDefeat);
    EXPECT_EQ(count("stage defeat Team2"), 1);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team2);
    EXPECT_FLOAT_EQ(escort->_myCurHP, 0);
    stepSeconds(1);
    EXPECT_EQ(champs().getChampCount(eTeam::Team2), 1);
}

// A champion worn down by a damage over time falls without a blow: its fall still wins the battle,
// once, or the fight would never end.
TEST_F(ChampSkillTest, AFallToADamageOverTimeWinsTheBattleToo) {
    CONChamp& champ = fight();
    CONCharacter* minion = minionAt(12);
    // The blow leaves 100, the first tick (a third of the record's power) takes it.
    champ._myCurHP = 400;
    auto dot = std::make_shared<DotHitData>();
    dot->_hitType = eHitType::Dot;
    dot->_attackPower = {300, 0};
    dot->_dotDurTime = 3;
    dot->_hitMaxCount = 5;
    ASSERT_FALSE(champ.beHit(minion, dot));
    ASSERT_GT(champ._myCurHP, 0);
    ASSERT_TRUE(runUntil([&] { return champ._myCurHP <= 0; }, 3));
    ASSERT_TRUE(runUntil([&] { return champ._bSendDefeat; }, 2)) << "the fall is reported";
    stepSeconds(1);
    EXPECT_EQ(count("stage defeat Team2"), 1);
    EXPECT_EQ(stage()._defeatTeam, eTeam::Team2);
}

// The champion's swing strikes the castle only: a minion standing in it takes nothing.
TEST_F(ChampSkillTest, TheSwingStrikesOnlyTheCastle) {
    CONChamp& champ = fight();
    CONCharacter* minion = minionAt(1.5f);
    champ.setPosition(2.9f, -1, champ.transform().position().z);
    const float minionHp = minion->_myCurHP;
    ASSERT_TRUE(runUntil([&] { return castle->_myCurHP < 5000; }, 5));
    EXPECT_FLOAT_EQ(castle->_myCurHP, 5000 - 50);
    EXPECT_FLOAT_EQ(minion->_myCurHP, minionHp);
}

// The sniper's shot is a 4 x 4 burst at the target that strikes only the castle.
TEST_F(ChampSkillTest, TheSnipersShotIsABurstThatStrikesOnlyTheCastle) {
    startFight("Sniper");
    step();
    CONChamp& champ = *champion();
    CONCharacter* minion = minionAt(1.5f);
    champ.setPosition(7.5f, -1, champ.transform().position().z);
    const float minionHp = minion->_myCurHP;
    ASSERT_TRUE(runUntil([&] { return castle->_myCurHP < 5000; }, 5));
    EXPECT_FLOAT_EQ(castle->_myCurHP, 5000 - 50);
    EXPECT_FLOAT_EQ(minion->_myCurHP, minionHp);
    EXPECT_EQ(count("shot WideAreaAtk"), 1);
}

}  // namespace
