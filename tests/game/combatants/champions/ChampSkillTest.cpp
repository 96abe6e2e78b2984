#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/SlowHitData.h"
#include "platform/engine/RandomStream.h"
#include "tests/game/combatants/champions/ChampFixture.h"

namespace {

using Status = eCharacterStatus;

// Rows for the arming rule: only the skills named can arm.
constexpr const char* kArmRows = R"({
    "PowerOnly": {"_gdeSchema": "ChampWave", "Index": 911, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [3, 200, 0], "ChampSkDt2": [0, 0, 0], "ChampSkDt3": [99, 0, 0],
        "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "Example": {"_gdeSchema": "ChampWave", "Index": 912, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [99, 200, 0], "ChampSkDt2": [30, 29, 1], "ChampSkDt3": [99, 0, 0],
        "ChampSkDt4": [50, 99, 2], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "SureInvincible": {"_gdeSchema": "ChampWave", "Index": 913, "ChampHp": 1000, "ChampAtk": 50,
        "GroupTerm": 99, "ChampName": "SlimeBlood", "ChampSkDt1": [99, 200, 0], "ChampSkDt2": [30, 99, 1],
        "ChampSkDt3": [99, 0, 0], "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "EveryAttack": {"_gdeSchema": "ChampWave", "Index": 914, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [1, 200, 0], "ChampSkDt2": [100, 99, 1], "ChampSkDt3": [1, 1, 0],
        "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]}
})";

class ChampSkillTest : public ChampFixture {
protected:
    void SetUp() override {
        ChampFixture::SetUp();
        appendTablesFromText(kArmRows);
    }

    // The fight of the row with its champion spawned, registered and past its first frame.
    CONChamp& fight(const std::string& key = "Fight") {
        startFight(key);
        step(2);
        return *champion();
    }
    // A fresh start of the arming: counters, arms and the armed skill as after registration.
    void rearm(float hp) {
        CONChamp& champ = *champion();
        champ._powerAtkCnt = champ._summonAtkCnt = champ._invinAtkCnt = champ._cureAtkCnt = 0;
        skill().SetSkillData();
        skill()._bSkillOn = false;
        champ._myCurHP = hp;
    }
    void attacks(int n) {
        for (int i = 0; i < n; ++i) champion()->afterAttack();
    }
    // Arms the type, fills the enemy WP and orders the cast as the AI does.
    void cast(eChampSkillType type) {
        skill().setSkillType(type);
        skill()._bSkillOn = true;
        GamePlayData::_wpDic[eTeam::Team2] = 10;
        ASSERT_TRUE(champion()->ableToUseSkill());
        champs().pushedChamp(champion()->_myKind, eTeam::Team2);
    }
    std::vector<CONEntity*> activeOf(ePrefabs kind) const {
        std::vector<CONEntity*> found;
        for (const auto& entity : pool()._poolListDic.at(kind))
            if (entity && entity->isActive()) found.push_back(entity.get());
        return found;
    }
    // A minion of the player's side standing on the castle's ground line at x.
    CONCharacter* minionAt(float x) {
        CONCharacter* minion = spawnCharacter(ePrefabs::MinionHumanSword, eTeam::Team1, x);
        minion->setPosition(x, -1, minion->transform().position().z);
        return minion;
    }
};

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
