#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combatants/champions/ChampSkillFixture.h"

namespace {

using Status = eCharacterStatus;

struct RoutineCase {
    eChampSkillType type;
    Status status;
    // The effect shown, and how long the routine runs after the shot.
    ePrefabs effect;
    double runs;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << EnumName(c.type);
}

class ChampRoutineTest : public ChampSkillTest, public testing::WithParamInterface<RoutineCase> {};

// Each skill: SkillReady for 0.6 s, its status, its routine from the shot 0.4 s later with its
// effect, its end after the routine's time with the 5 s cool-down, and back to DelayAfter.
TEST_P(ChampRoutineTest, ACastRunsItsStatusAndRoutineAndEndsWithTheCoolDown) {
    const RoutineCase& c = GetParam();
    CONChamp& champ = fight();
    cast(c.type);
    const long cast = frame();
    EXPECT_EQ(champ.getStatus(), Status::SkillReady);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team2], 5);
    ASSERT_TRUE(runUntil([&] { return champ.getStatus() == c.status; }, 2));
    EXPECT_NEAR((frame() - cast) * 0.02, 0.6, 0.07);
    ASSERT_TRUE(runUntil(
        [&] { return count("champ " + champ.logName() + " end") > 0 || !activeOf(c.effect).empty(); }, 2));
    const long shot = frame();
    EXPECT_NEAR((shot - cast) * 0.02, 1.0, 0.07);
    EXPECT_EQ(activeOf(c.effect).size(), 1u);
    EXPECT_EQ(skill()._bInvincibleOn, c.type == eChampSkillType::Invincible);
    EXPECT_EQ(skill()._bSummonOn, c.type == eChampSkillType::Summon);
    // Armed by attacks while the routine runs: its end clears it.
    if (c.runs > 0) skill()._bSkillOn = true;
    ASSERT_TRUE(runUntil([&] { return count("champ " + champ.logName() + " end") > 0; }, 6));
    EXPECT_NEAR((frame() - shot) * 0.02, c.runs, 0.07);
    EXPECT_EQ(linesWith("champ "),
              (std::vector<std::string>{"champ " + champ.logName() + " cast " + EnumName(c.type),
                                        "champ " + champ.logName() + " end " + EnumName(c.type)}));
    EXPECT_FALSE(skill()._bInvincibleOn);
    EXPECT_FALSE(skill()._bSummonOn);
    EXPECT_FALSE(skill()._bSkillOn);
    EXPECT_EQ(skill()._selectedSkillType, eChampSkillType::None);
    EXPECT_NEAR(skill()._curSkillCoolDown, 5, 0.03);
    if (c.type == eChampSkillType::Invincible) {
        EXPECT_TRUE(activeOf(c.effect).empty());
    }
    ASSERT_TRUE(
        runUntil([&] { return champ.getStatus() != c.status && champ.getStatus() != Status::SkillOut; }, 2));
    EXPECT_TRUE(champ.getStatus() == Status::DelayAfter || champ.getStatus() == Status::Move);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, ChampRoutineTest,
    testing::Values(RoutineCase{eChampSkillType::PowerAttack, Status::Skill, ePrefabs::Fx_CrossSlashHit, 0},
                    RoutineCase{eChampSkillType::Invincible, Status::Invincible, ePrefabs::Fx_BossInvincible,
                                5},
                    RoutineCase{eChampSkillType::Summon, Status::Summon, ePrefabs::Fx_BossSummon, 3},
                    RoutineCase{eChampSkillType::Cure, Status::Cure, ePrefabs::Fx_BossCure, 0}),
    [](const testing::TestParamInfo<RoutineCase>& info) { return EnumName(info.param.type); });

// The power attack strikes a 10 x 10 area on the castle with the attack times the table's rate,
// and nothing else standing in it.
TEST_F(ChampSkillTest, ThePowerAttackStrikesOnlyTheCastleWithTheTablesRate) {
    CONChamp& champ = fight();
    CONCharacter* minion = minionAt(3);
    const float minionHp = minion->_myCurHP;
    cast(eChampSkillType::PowerAttack);
    ASSERT_TRUE(runUntil([&] { return castle->_myCurHP < 5000; }, 2));
    EXPECT_FLOAT_EQ(castle->_myCurHP, 5000 - 50 * 2.0f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(minion->_myCurHP, minionHp);
    EXPECT_EQ(count("shot WideAreaAtk"), 1);
    EXPECT_EQ(champ.getSkillDamage(), 200);
}

// The cure heals a fifth of the champion HP.
TEST_F(ChampSkillTest, TheCureHealsTheChampion) {
    CONChamp& champ = fight();
    champ._myCurHP = 500;
    cast(eChampSkillType::Cure);
    ASSERT_TRUE(runUntil([&] { return count(" end Cure") > 0; }, 2));
    EXPECT_FLOAT_EQ(champ._myCurHP, 700);
}

// A cast ordered in the last moments of invincibility finds its type cleared by the end of the
// routines before it and still ends as a power attack; the summon boost cast during invincibility
// leaves the invincibility mark to that routine, which frees it.
TEST_F(ChampSkillTest, ALateCastDuringInvincibilityEndsAsAPowerAttack) {
    CONChamp& champ = fight();
    const auto free = [&] {
        return champ.getStatus() == Status::Move || champ.getStatus() == Status::DelayAfter;
    };
    cast(eChampSkillType::Invincible);
    ASSERT_TRUE(runUntil([&] { return skill()._bInvincibleOn; }, 2));
    const double start = engine.core().time().time();
    ASSERT_TRUE(runUntil(free, 2));
    cast(eChampSkillType::Summon);
    ASSERT_TRUE(runUntil([&] { return skill()._bSummonOn; }, 2));
    ASSERT_TRUE(runUntil(free, 2));
    skill().setSkillType(eChampSkillType::Cure);
    skill()._bSkillOn = true;
    stepSeconds(4.5 - (engine.core().time().time() - start));
    ASSERT_TRUE(champ.ableToUseSkill());
    champs().pushedChamp(champ._myKind, eTeam::Team2);
    EXPECT_EQ(activeOf(ePrefabs::Fx_BossInvincible).size(), 1u);
    ASSERT_TRUE(runUntil([&] { return !skill()._bInvincibleOn; }, 1));
    EXPECT_TRUE(activeOf(ePrefabs::Fx_BossInvincible).empty());
    EXPECT_EQ(skill()._selectedSkillType, eChampSkillType::None);
    ASSERT_TRUE(runUntil([&] { return champ.getStatus() != Status::SkillReady; }, 1));
    EXPECT_EQ(champ.getStatus(), Status::Skill);
    champ._myCurHP = 500;
    ASSERT_TRUE(runUntil([&] { return castle->_myCurHP < 5000; }, 1));
    EXPECT_FLOAT_EQ(champ._myCurHP, 500);
}

// Freeing the champion frees its invincibility mark, which would otherwise loop for good.
TEST_F(ChampSkillTest, TheInvincibilityMarkIsFreedWithTheChampion) {
    CONChamp& champ = fight();
    cast(eChampSkillType::Invincible);
    ASSERT_TRUE(runUntil([&] { return skill()._bInvincibleOn; }, 2));
    ASSERT_EQ(activeOf(ePrefabs::Fx_BossInvincible).size(), 1u);
    champ.setActive(false);
    step();
    EXPECT_TRUE(activeOf(ePrefabs::Fx_BossInvincible).empty());
}

}  // namespace
