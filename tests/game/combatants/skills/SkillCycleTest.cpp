#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "tests/game/combatants/heroes/HeroFixture.h"

namespace {

struct GateCase {
    const char* name;
    std::function<void(HeroFieldFixture&)> prepare;
    // Which kind is pressed.
    ePrefabs pressed = ePrefabs::Paladin;
    // WP after the press; the status of the pressed hero; whether the first Paladin button was told.
    float wpAfter = 5;
    eCharacterStatus statusAfter = eCharacterStatus::None;
    bool told = false;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillGateTest : public HeroFieldFixture, public testing::WithParamInterface<GateCase> {};

void setStatus(CONHero& hero, eCharacterStatus status) {
    hero.setStatus(status);
}

const GateCase kGateCases[] = {
    {"Unregistered", [](HeroFieldFixture&) {}, ePrefabs::Archer},
    {"SkillReady", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::SkillReady); },
     ePrefabs::Paladin, 5, eCharacterStatus::SkillReady},
    {"Skill", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::Skill); }, ePrefabs::Paladin,
     5, eCharacterStatus::Skill},
    {"SkillOut", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::SkillOut); },
     ePrefabs::Paladin, 5, eCharacterStatus::SkillOut},
    {"Damage", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::Damage); },
     ePrefabs::Paladin, 5, eCharacterStatus::Damage},
    {"Stun", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::Stun); }, ePrefabs::Paladin, 5,
     eCharacterStatus::Stun},
    {"Catch", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::Catch); }, ePrefabs::Paladin,
     5, eCharacterStatus::Catch},
    {"Death", [](HeroFieldFixture& f) { setStatus(*f.paladin, eCharacterStatus::Death); }, ePrefabs::Paladin,
     5, eCharacterStatus::Death},
    {"AnotherHeroInSkillReady",
     [](HeroFieldFixture& f) {
         CONHero* archer = f.makeHero(ePrefabs::Archer, 1);
         ASSERT_NE(archer, nullptr);
         setStatus(*archer, eCharacterStatus::SkillReady);
     }},
    {"WpShortByAHundredth", [](HeroFieldFixture&) { GamePlayData::_wpDic[eTeam::Team1] = 2.99f; },
     ePrefabs::Paladin, 2.99f},
    {"ExactWp", [](HeroFieldFixture&) { GamePlayData::_wpDic[eTeam::Team1] = 3; }, ePrefabs::Paladin, 0,
     eCharacterStatus::SkillReady, true},
    {"NoTarget", [](HeroFieldFixture& f) { f.slime->setActive(false); }},
    {"CoolDownLeft", [](HeroFieldFixture& f) { f.paladin->_myCONSkill->_curSkillCoolDown = 0.01f; }},
    {"InactiveHeroInSkillReady",
     [](HeroFieldFixture& f) {
         CONHero* archer = f.makeHero(ePrefabs::Archer, 1);
         ASSERT_NE(archer, nullptr);
         setStatus(*archer, eCharacterStatus::SkillReady);
         archer->gameObject().SetActive(false);
     },
     ePrefabs::Paladin, 2, eCharacterStatus::SkillReady, true},
    {"Accepted", [](HeroFieldFixture&) {}, ePrefabs::Paladin, 2, eCharacterStatus::SkillReady, true},
    // A negative cost pays WP out; the next regeneration step clamps it.
    {"ItemCostAboveTableCost",
     [](HeroFieldFixture& f) { f.paladin->_myCharDt._myItemStat._itemSkillCost = 4; }, ePrefabs::Paladin, 6,
     eCharacterStatus::SkillReady, true},
};

TEST_P(SkillGateTest, APressPaysAndCastsOnlyWhenTheGateOpens) {
    const GateCase& c = GetParam();
    c.prepare(*this);
    const eCharacterStatus before = paladin->getStatus();
    heroes().pushedHero(c.pressed, eTeam::Team1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], c.wpAfter);
    if (c.pressed == ePrefabs::Paladin) {
        EXPECT_EQ(paladin->getStatus(), c.told ? eCharacterStatus::SkillReady : before);
        EXPECT_EQ(paladin->getStatus(), c.statusAfter);
    }
    EXPECT_EQ(button(0), c.told ? eHeroBtnState::DuringSkill : eHeroBtnState::SkillAble);
    EXPECT_EQ(button(1), eHeroBtnState::SkillAble);
    EXPECT_EQ(button(2), eHeroBtnState::SkillAble);
    EXPECT_EQ(logged(paladin->logName() + " press"), c.told);
    if (c.told) {
        EXPECT_EQ(paladin->_mySkillTarget.get(), slime);
        EXPECT_FLOAT_EQ(paladin->_skillTargetPos.x, slime->getCenter().x);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillGateTest, testing::ValuesIn(kGateCases),
                         [](const testing::TestParamInfo<GateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HeroFieldFixture, ANegativeCostIsClampedByTheNextRegeneration) {
    paladin->_myCharDt._myItemStat._itemSkillCost = 4;
    GamePlayData::_wpDic[eTeam::Team1] = 9.5f;
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 10.5f);
    Global::_bDuringStage = true;
    step();
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 10);
}

// The pressed hero itself is off the battlefield: nothing is paid and nothing locks.
TEST_F(HeroFieldFixture, AnInactiveRegisteredHeroCannotBePressedNorLockTheOthers) {
    paladin->gameObject().SetActive(false);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 5);
    EXPECT_NE(paladin->getStatus(), eCharacterStatus::SkillReady);
    EXPECT_FALSE(heroes().isSkillReadyHero(eTeam::Team1));
}

TEST_F(HeroFieldFixture, AButtonClickPressesTheHeroOfItsSlot) {
    root->btnClick(nullptr);
    root->btnClick(&engine.object("Elsewhere"));
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 5);
    root->btnClick(root->_myHeroButtons[1]._btnObj.get());
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 2);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::SkillReady);
    EXPECT_EQ(button(0), eHeroBtnState::DuringSkill);
}

// The SkillReady animation starts in the frame after the press (the None routine hands over) and
// advances from the next one; the frame times summed in single precision fall just short of 0.3 s
// and 0.1 s, so "AniEnd_SkillReady" (0.3 s) fires on the 16th advance at 50 frames a second and the
// first "Skill_Shoot" (0.1 s) on the 6th.
struct CycleCase {
    float playSpeed;
    // Frames from the press to SkillReady > Skill, and from there to the shot and to Skill > SkillOut.
    long toSkill, toShot, toSkillOut;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << "play speed " << c.playSpeed;
}

class SkillCycleTest : public HeroFieldFixture, public testing::WithParamInterface<CycleCase> {};

// SkillReady carries an "AniEnd_Skill" before its end, which must change nothing; Skill carries
// two "Skill_Shoot", of which only the first strikes.
TEST_P(SkillCycleTest, APressRunsTheCycleFrameByFrame) {
    const CycleCase& c = GetParam();
    PlaySpeedChanger::Set(c.playSpeed);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    const long press = frame();
    ASSERT_EQ(frameOf(status("None>SkillReady")), press);
    ASSERT_TRUE(runUntil([&] { return frameOf(status("SkillOut>DelayAfter")) >= 0; }, 3));
    const long skill = frameOf(status("SkillReady>Skill"));
    const long shot = frameOf("strike 1");
    const long out = frameOf(status("Skill>SkillOut"));
    EXPECT_EQ(skill - press, c.toSkill);
    EXPECT_EQ(shot - skill, c.toShot);
    EXPECT_EQ(out - skill, c.toSkillOut);
    // The strike, the cool-down and the button in the frame of the shot; DelayAfter the next frame.
    EXPECT_EQ(frameOf(paladin->logName() + " done"), shot);
    EXPECT_EQ(frameOf("button Paladin skillDone SkillCooling"), shot);
    EXPECT_EQ(frameOf(status("SkillOut>DelayAfter")), out + 1);
    EXPECT_EQ(count("strike"), 1);
    EXPECT_EQ(count(status("SkillReady>SkillOut")), 0);
    EXPECT_EQ(button(0), eHeroBtnState::SkillCooling);
    EXPECT_EQ(button(1), eHeroBtnState::SkillAble);
    // Cool time 8 set at the shot, falling from that frame on: the skill's per-frame hook comes
    // after the skeleton's, whose event set it.
    const float fell = static_cast<float>(frame() - shot + 1) * 0.02f * c.playSpeed;
    EXPECT_NEAR(paladin->_myCONSkill->_curSkillCoolDown, 8 - fell, 1e-4);
    EXPECT_FALSE(paladin->ableToUseSkill());
}

INSTANTIATE_TEST_SUITE_P(Speeds, SkillCycleTest,
                         testing::Values(CycleCase{1, 17, 6, 20}, CycleCase{3, 7, 2, 7}),
                         [](const testing::TestParamInfo<CycleCase>& info) {
                             return "Speed" + std::to_string(static_cast<int>(info.param.playSpeed));
                         });

// A catch cuts the cast off in SkillReady: no strike, no cool-down, and the WP stays paid.
TEST_F(HeroFieldFixture, ACatchInSkillReadyCutsTheCastOff) {
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    step(3);
    paladin->setStatus(eCharacterStatus::Catch);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::Catch);
    stepSeconds(1);
    EXPECT_EQ(count("strike"), 0);
    EXPECT_EQ(count(status("SkillReady>Skill")), 0);
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_curSkillCoolDown, 0);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 2);
    EXPECT_EQ(button(0), eHeroBtnState::DuringSkill);
}

// An item cool-time bonus equal to the table's leaves no cool-down: the next press is accepted as
// soon as the hero has left SkillOut.
TEST_F(HeroFieldFixture, AnItemCoolTimeEqualToTheTablesLetsTheHeroCastAgainAfterSkillOut) {
    paladin->_myCharDt._myItemStat._itemSkillCoolTime = 8;
    GamePlayData::_wpDic[eTeam::Team1] = 10;
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_TRUE(runUntil([&] { return paladin->getStatus() == eCharacterStatus::SkillOut; }, 3));
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_curSkillCoolDown, 0);
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 7);
    step();
    ASSERT_GE(frameOf(status("SkillOut>DelayAfter")), 0);
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::SkillReady);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 4);
}

// While one hero prepares its skill every other gate is closed; it opens when that hero casts.
TEST_F(HeroFieldFixture, TheGateOfOthersOpensWhenTheReadyHeroReachesSkill) {
    CONHero* archer = makeHero(ePrefabs::Archer, 1);
    ASSERT_NE(archer, nullptr);
    step();
    GamePlayData::_wpDic[eTeam::Team1] = 10;
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FALSE(archer->ableToUseSkill());
    ASSERT_TRUE(runUntil([&] { return paladin->getStatus() == eCharacterStatus::Skill; }, 3));
    EXPECT_TRUE(archer->ableToUseSkill());
}

// The statuses the hero entered, in order, among those given.
std::vector<std::string> entered(const std::vector<std::string>& lines, const std::string& who,
                                 const std::vector<std::string>& among) {
    std::vector<std::string> out;
    const std::string prefix = " status " + who + " ";
    for (const std::string& line : lines) {
        const auto at = line.find(prefix);
        if (at == std::string::npos) continue;
        const std::string to = line.substr(line.find('>', at) + 1);
        if (std::find(among.begin(), among.end(), to) != among.end()) out.push_back(to);
    }
    return out;
}

// With _atkTwoCount 3 and a target always present: A A A AA A A A AA.
TEST_F(HeroFieldFixture, EveryThirdAttackIsFollowedByAnAddAttackWhileATargetIsThere) {
    slime->_myCurHP = 1e6f;
    slime->setStatus(eCharacterStatus::Catch);  // holds it in place
    slime->setVelocity({});
    const platform::Vector3 at = paladin->transform().position();
    paladin->setPosition(2.2f, at.y, at.z);
    paladin->setStatus(eCharacterStatus::Idle);
    const std::vector<std::string> attacks = {"Attack", "AttackAdd"};
    ASSERT_TRUE(
        runUntil([&] { return entered(log().lines(), paladin->logName(), attacks).size() >= 8; }, 30));
    const std::vector<std::string> expected = {"Attack", "Attack", "Attack", "AttackAdd",
                                               "Attack", "Attack", "Attack", "AttackAdd"};
    auto got = entered(log().lines(), paladin->logName(), attacks);
    got.resize(8);
    EXPECT_EQ(got, expected);
}

// Without a target the kind refuses the add-attack: the count keeps rising and the next attack's
// end tries again.
TEST_F(HeroFieldFixture, WithoutATargetTheAddAttackWaitsForTheNextAttacksEnd) {
    paladin->setStatus(eCharacterStatus::Attack);
    paladin->_atkCount = 3;
    paladin->clearTarget();
    paladin->afterAttack();
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::DelayAfter);
    EXPECT_EQ(paladin->_atkCount, 3);
    paladin->setStatus(eCharacterStatus::Attack);
    paladin->_atkCount = 4;
    paladin->_myTarget = slime;
    paladin->afterAttack();
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::AttackAdd);
    // Below the count: DelayAfter, target or not.
    paladin->setStatus(eCharacterStatus::Attack);
    paladin->_atkCount = 2;
    paladin->afterAttack();
    EXPECT_EQ(paladin->getStatus(), eCharacterStatus::DelayAfter);
}

}  // namespace
