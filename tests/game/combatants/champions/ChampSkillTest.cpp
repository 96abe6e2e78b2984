#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/RandomStream.h"
#include "tests/game/combatants/champions/ChampSkillFixture.h"

namespace {

using Status = eCharacterStatus;

// With ChampSkDt1[0] = 3 the third attack arms the power attack; attacks while it is armed count
// nothing, so the next arming needs three attacks after the disarm.
TEST_F(ChampSkillTest, ThePowerAttackArmsEveryThirdAttackAndNothingCountsWhileArmed) {
    CONChamp& champ = fight("PowerOnly");
    attacks(2);
    EXPECT_FALSE(skill()._bSkillOn);
    attacks(1);
    EXPECT_TRUE(skill()._bSkillOn);
    EXPECT_EQ(skill()._selectedSkillType, eChampSkillType::PowerAttack);
    attacks(4);
    EXPECT_EQ(champ._powerAtkCnt, 0);
    skill()._bSkillOn = false;
    attacks(2);
    EXPECT_FALSE(skill()._bSkillOn);
    attacks(1);
    EXPECT_TRUE(skill()._bSkillOn);
    EXPECT_EQ(linesWith(" arm "),
              std::vector<std::string>(2, "champ " + champ.logName() + " arm PowerAttack"));
}

// At 30 % HP with invincible [30, 29, 1] and cure [50, 99, 2], the third qualifying attack rolls for
// both: the cure wins the type, and a successful invincible roll spends its only arm for nothing.
TEST_F(ChampSkillTest, TheCureWinsOverInvincibleAndSpendsItsArmOnTheSameAttack) {
    CONChamp& champ = fight("Example");
    for (std::uint64_t seed : {3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        rearm(300);
        attacks(2);
        EXPECT_FALSE(skill()._bSkillOn);
        engine.core().random().setSeed(seed);
        platform::RandomStream peek = engine.core().random();
        const int invincibleRoll = peek.range(0, 100);
        attacks(1);
        EXPECT_TRUE(skill()._bSkillOn);
        EXPECT_EQ(skill()._selectedSkillType, eChampSkillType::Cure);
        EXPECT_EQ(skill()._cureLimitCnt, 1);
        EXPECT_EQ(skill()._invinLimitCnt, invincibleRoll <= 29 ? 0 : 1) << "roll " << invincibleRoll;
        EXPECT_EQ(champ._invinAtkCnt, 0);
        EXPECT_EQ(champ._cureAtkCnt, 0);
    }
}

// The HP percent is truncated: 30.9 % counts as 30 and qualifies for a limit of 30, 31 % does not.
TEST_F(ChampSkillTest, TheHpPercentIsTruncated) {
    CONChamp& champ = fight("SureInvincible");
    for (const auto& [hp, arms] : {std::pair{309.0f, true}, std::pair{310.0f, false}}) {
        SCOPED_TRACE(hp);
        rearm(hp);
        attacks(3);
        EXPECT_EQ(skill()._bSkillOn, arms);
        EXPECT_EQ(champ._invinAtkCnt, 0);
        EXPECT_EQ(skill()._invinLimitCnt, arms ? 0 : 1);
    }
}

// The later step wins the type (Invincible over Summon over PowerAttack), and a step without arms
// left neither fires nor resets its counter.
TEST_F(ChampSkillTest, LaterStepsWinTheTypeAndSpentArmsStopTheirStep) {
    CONChamp& champ = fight("EveryAttack");
    const auto disarmAfter = [&](eChampSkillType expected) {
        attacks(1);
        EXPECT_TRUE(skill()._bSkillOn);
        EXPECT_EQ(skill()._selectedSkillType, expected);
        skill()._bSkillOn = false;
    };
    disarmAfter(eChampSkillType::Summon);
    EXPECT_EQ(skill()._summonLimitCnt, 0);
    disarmAfter(eChampSkillType::PowerAttack);
    EXPECT_EQ(champ._summonAtkCnt, 1);
    disarmAfter(eChampSkillType::Invincible);
    EXPECT_EQ(skill()._invinLimitCnt, 0);
    disarmAfter(eChampSkillType::PowerAttack);
    EXPECT_EQ(champ._summonAtkCnt, 3);
    EXPECT_EQ(champ._invinAtkCnt, 0);
}

struct GateCase {
    const char* name;
    std::function<void(ChampSkillTest&, CONChamp&)> prepare;
    bool answer = false;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class ChampGateTest : public ChampSkillTest, public testing::WithParamInterface<GateCase> {
public:
    CONChamp& spawnSniper() {
        auto* sniper =
            dynamic_cast<CONChamp*>(teams().createTeamCharacter(ePrefabs::SkeletonSniperDark, eTeam::Team2));
        champs().addChampDicList(ePrefabs::SkeletonSniperDark, *sniper);
        return *sniper;
    }
    using ChampSkillTest::castle;
};

// Each refusal on its own, from an armed champion in Move with 10 WP and the castle in skill range;
// the accepted gate disarms and keeps the type.
TEST_P(ChampGateTest, TheGateRefusesEachMissingConditionAndAcceptanceDisarms) {
    const GateCase& c = GetParam();
    CONChamp& champ = fight();
    skill().setSkillType(eChampSkillType::Cure);
    skill()._bSkillOn = true;
    GamePlayData::_wpDic[eTeam::Team2] = 10;
    c.prepare(*this, champ);
    const bool armed = skill()._bSkillOn;
    EXPECT_EQ(champ.ableToUseSkill(), c.answer);
    EXPECT_EQ(skill()._bSkillOn, armed && !c.answer);
    EXPECT_EQ(skill()._selectedSkillType, eChampSkillType::Cure);
    if (c.answer) {
        EXPECT_EQ(champ._mySkillTarget.get(), castle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gate, ChampGateTest,
    testing::Values(
        GateCase{"Stun", [](ChampSkillTest&, CONChamp& c) { c.setStatus(Status::Stun); }},
        GateCase{"SkillOut", [](ChampSkillTest&, CONChamp& c) { c.setStatus(Status::SkillOut); }},
        GateCase{"Death", [](ChampSkillTest&, CONChamp& c) { c.setStatus(Status::Death); }},
        GateCase{"AnotherChampionPreparing",
                 [](ChampSkillTest& t, CONChamp&) {
                     static_cast<ChampGateTest&>(t).spawnSniper().setStatus(Status::SkillReady);
                 }},
        GateCase{"WpShort", [](ChampSkillTest&, CONChamp&) { GamePlayData::_wpDic[eTeam::Team2] = 4.99f; }},
        GateCase{"NoTarget",
                 [](ChampSkillTest& t, CONChamp&) {
                     static_cast<ChampGateTest&>(t).castle->setPosition(-1, -1, 0);
                 }},
        GateCase{"CoolDownLeft",
                 [](ChampSkillTest&, CONChamp& c) { c._myChampSkill->_curSkillCoolDown = 0.01f; }},
        GateCase{"NotArmed", [](ChampSkillTest&, CONChamp& c) { c._myChampSkill->_bSkillOn = false; }},
        GateCase{"Accepted", [](ChampSkillTest&, CONChamp&) {}, true},
        GateCase{"AcceptedInDelayAfter",
                 [](ChampSkillTest&, CONChamp& c) { c.setStatus(Status::DelayAfter); }, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
