/*
 * Checks how a hero and its skill work together: the link between them, the skill row read on the
 * first frame, item bonuses, the cool-down, the battle button's states and the attack power added
 * by the saved skill level. Tests that need a hero prepare templates or saved data, start the
 * battle and only then create the hero. Values that come from the skill row need one more step
 * before they can be read. The tests then write the hero's, the skill's or the global fields
 * directly and read the result through the hero or the hero manager.
 */
#include "combatants/heroes/CONHero.h"

#include <gtest/gtest.h>

#include "tests/game/combatants/heroes/HeroFixture.h"

namespace {

class CONHeroTest : public HeroFixture {
protected:
    // The cast yields null when nothing was created or the object is no CONHero, so callers assert
    // the result before using it.
    CONHero* makeHero(ePrefabs kind = ePrefabs::Paladin) {
        return dynamic_cast<CONHero*>(heroes().createHeroInLobby(kind, 0));
    }
};

// A skill on a child wakes after the hero's creation hook; the hero finds it itself, so both
// ends of the link hold from the first enable, wherever the skill sits.
TEST_F(CONHeroTest, TheSkillAndTheHeroAreLinkedBothWaysOnTheObjectOrOnAChild) {
    // Puts the Archer's skill on the hero's own object, while the Paladin carries it on a child,
    // so the loop covers both places.
    addHero(ePrefabs::Archer, "TestHero", false);
    startBattle();
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) {
        CONHero* hero = makeHero(kind);
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->_myCONSkill) << EnumName(kind);
        EXPECT_EQ(hero->_myCONSkill->_myCONHero.get(), hero);
        EXPECT_EQ(dynamic_cast<TestSkill*>(hero->_myCONSkill.get()) != nullptr, true);
        const bool onChild = &hero->_myCONSkill->gameObject() != &hero->gameObject();
        EXPECT_EQ(onChild, kind == ePrefabs::Paladin);
    }
}

TEST_F(CONHeroTest, TheSkillRowIsReadOnTheFirstFrameAndAKindWithoutOneKeepsTheTemplateValues) {
    // Warrior has no skill row, so these three numbers must survive the first frame. They differ
    // from the Paladin's 8, 3 and 150, so a row applied to the wrong kind would show.
    addTemplate(ePrefabs::Warrior, R"({"name": "Warrior", "components": [{"type": "CONHero",
        "fields": {"_myKind": "Warrior"}}, {"type": "TestSkill", "fields": {"_skillCoolTime": 7,
        "_skillCost": 1.5, "_attackRate": 90}}], "children": []})");
    startBattle();
    CONHero* paladin = makeHero();
    auto* warrior = dynamic_cast<CONHero*>(teams().createTeamCharacter(ePrefabs::Warrior, eTeam::Team1));
    ASSERT_NE(paladin, nullptr);
    ASSERT_NE(warrior, nullptr);
    // Creation alone does not read the row: the cool time is still 0 here and becomes 8 after one
    // step.
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_skillCoolTime, 0);
    step();
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_skillCoolTime, 8);
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_skillCost, 3);
    EXPECT_FLOAT_EQ(paladin->_myCONSkill->_attackRate, 150);
    EXPECT_FLOAT_EQ(warrior->_myCONSkill->_skillCoolTime, 7);
    EXPECT_FLOAT_EQ(warrior->_myCONSkill->_skillCost, 1.5f);
    EXPECT_FLOAT_EQ(warrior->_myCONSkill->_attackRate, 90);
}

// Cool time and cost fall by their item bonuses, damage rises by its bonus.
TEST_F(CONHeroTest, ItemBonusesLowerCoolTimeAndCostAndRaiseDamage) {
    startBattle();
    CONHero* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    step();
    // Bonuses are flat amounts, not percentages: 8 - 1.5 = 6.5 s, 3 - 0.5 = 2.5 WP and 150 + 20 =
    // 170.
    hero->_myCharDt._myItemStat._itemSkillCoolTime = 1.5f;
    hero->_myCharDt._myItemStat._itemSkillCost = 0.5f;
    hero->_myCharDt._myItemStat._itemSkillDamage = 20;
    EXPECT_FLOAT_EQ(hero->getSkillCoolTime(), 6.5f);
    EXPECT_FLOAT_EQ(hero->getSkillWp(), 2.5f);
    EXPECT_FLOAT_EQ(hero->getSkillDamage(), 170);
}

TEST_F(CONHeroTest, TheCoolDownFallsEveryFrameWhileAboveZeroAndAnEnableClearsIt) {
    startBattle();
    CONHero* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    CONSkill& skill = *hero->_myCONSkill;
    // With 0.02 s frames, 0.03 falls to 0.01 and then to -0.01. It is not clamped at zero, and the
    // third step leaves it alone because it is no longer above zero.
    skill._curSkillCoolDown = 0.03f;
    skill._mySKillLv = 4;
    step();
    EXPECT_NEAR(skill._curSkillCoolDown, 0.01f, 1e-6);
    step();
    EXPECT_NEAR(skill._curSkillCoolDown, -0.01f, 1e-6);
    step();
    EXPECT_NEAR(skill._curSkillCoolDown, -0.01f, 1e-6);
    skill._curSkillCoolDown = 5;
    // Switching the object off and on runs the enable again, which clears the running 5 s and puts
    // the level set to 4 above back to 1.
    hero->setActive(false);
    hero->setActive(true);
    EXPECT_FLOAT_EQ(skill._curSkillCoolDown, 0);
    EXPECT_EQ(skill._mySKillLv, 1);
}

TEST_F(CONHeroTest, TheSkillCoolRateIsTheCoolDownOverTheCoolTimeAndZeroWithNothingToDivideBy) {
    startBattle();
    CONHero* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    step();
    // 2 s left of the row's 8 s gives 0.25.
    hero->_myCONSkill->_curSkillCoolDown = 2;
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0.25f);
    // A bonus of 8 brings the cool time to exactly 0, and the 9 below brings it to -1; both must
    // answer 0 although 2 s of cool-down are left.
    hero->_myCharDt._myItemStat._itemSkillCoolTime = 8;
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0);
    hero->_myCharDt._myItemStat._itemSkillCoolTime = 9;
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0);
    // No Archer was created in this test, so a kind without a hero also answers 0.
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Archer, eTeam::Team1), 0);
}

TEST_F(CONHeroTest, AButtonMovesOnAPressAndOnTheSkillsEndFromItsOwnStatesOnly) {
    struct Case {
        eHeroBtnState from, afterPush, afterDone;
    };
    // A press moves only SummonAble and SkillAble, and the skill's end moves only DuringSkill; in
    // the other rows the state stays as it was.
    const Case cases[] = {
        {eHeroBtnState::None, eHeroBtnState::None, eHeroBtnState::None},
        {eHeroBtnState::SummonCooling, eHeroBtnState::SummonCooling, eHeroBtnState::SummonCooling},
        {eHeroBtnState::SummonUnable, eHeroBtnState::SummonUnable, eHeroBtnState::SummonUnable},
        {eHeroBtnState::SummonAble, eHeroBtnState::SkillCooling, eHeroBtnState::SummonAble},
        {eHeroBtnState::SkillCooling, eHeroBtnState::SkillCooling, eHeroBtnState::SkillCooling},
        {eHeroBtnState::SkillUnable, eHeroBtnState::SkillUnable, eHeroBtnState::SkillUnable},
        {eHeroBtnState::SkillAble, eHeroBtnState::DuringSkill, eHeroBtnState::SkillAble},
        {eHeroBtnState::DuringSkill, eHeroBtnState::DuringSkill, eHeroBtnState::SkillCooling},
    };
    for (const Case& c : cases) {
        auto& button = engine.object("Button").AddComponent<UIHeroBtnBattle>();
        button._myStat = c.from;
        button.pushedHeroBtn();
        EXPECT_EQ(button._myStat, c.afterPush) << EnumName(c.from);
        // The press may have moved the state, so it is set again to test the skill's end from the
        // same start.
        button._myStat = c.from;
        button.skillDone();
        EXPECT_EQ(button._myStat, c.afterDone) << EnumName(c.from);
    }
}

}  // namespace

namespace {

// 30 and 5 attack, D 120, A 15 at the saved second skill level 2: 30 x (1.2 + 0.3) and 5 x 1.5.
TEST_F(CONHeroTest, TheAddAttackPowerGrowsWithTheSavedSecondSkillLevel) {
    UserData::_myHeroData.Find(ePrefabs::Paladin)->_skillLv = {1, 2, 0};
    startBattle();
    CONHero* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->getAttackPower(), (sAttackPower{30, 5}));
    const sAttackPower atLevel2 = hero->getAddAttackPower(120, 15);
    EXPECT_FLOAT_EQ(atLevel2._pPower, 45);
    EXPECT_FLOAT_EQ(atLevel2._mPower, 7.5f);
    // The same hero answers differently once its save entry is gone, so the level is looked up at
    // each call. Without an entry it counts as level 1: 30 x (1.2 + 0.15) = 40.5 and 5 x 1.35 =
    // 6.75.
    UserData::_myHeroData.Remove(ePrefabs::Paladin);
    const sAttackPower unsaved = hero->getAddAttackPower(120, 15);
    EXPECT_FLOAT_EQ(unsaved._pPower, 40.5f);
    EXPECT_FLOAT_EQ(unsaved._mPower, 6.75f);
}

}  // namespace

namespace {

// A template without a skill: the hero fights on, its gate stays closed and nothing is paid.
TEST_F(CONHeroTest, AHeroWithoutASkillCannotCastAndFollowsEveryAttackWithDelayAfter) {
    // Replaces the Paladin's template before the battle starts, so the hero made below has no
    // skill on itself or on a child.
    addTemplate(ePrefabs::Paladin, R"({"name": "Paladin", "components": [{"type": "TestHero",
        "fields": {"_myKind": "Paladin"}}], "children": []})");
    startBattle();
    CONHero* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(hero->_myCONSkill);
    step();
    // 5 WP would cover the Paladin row's cost of 3, so the refusal comes from the absent skill and
    // not from a shortage.
    GamePlayData::_wpDic[eTeam::Team1] = 5;
    EXPECT_FALSE(hero->ableToUseSkill());
    heroes().pushedHero(ePrefabs::Paladin, eTeam::Team1);
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 5);
    EXPECT_EQ(hero->getStatus(), eCharacterStatus::None);
    EXPECT_FLOAT_EQ(hero->getSkillCoolTime(), 0);
    EXPECT_FLOAT_EQ(heroes().getHeroSkillCoolRate(ePrefabs::Paladin, eTeam::Team1), 0);
    hero->setStatus(eCharacterStatus::Attack);
    hero->_atkCount = 10;
    hero->afterAttack();
    EXPECT_EQ(hero->getStatus(), eCharacterStatus::DelayAfter);
}

}  // namespace
