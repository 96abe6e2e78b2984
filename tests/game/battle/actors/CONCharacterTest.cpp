/*
 * Spawns characters in a started battle and checks what creation, reuse, a frame step and freeing
 * leave behind in them. The fixture adds the character kinds and starts the battle; a test then
 * spawns a character, writes its stats, HP or velocity directly, and either runs a frame or calls
 * the method under test before reading the result. Objects return to the pool through
 * setActive(false), so state that outlives a use, such as the speed bonus, can reach the next one.
 * The boss gauge test also resets static data in GamePlayData and UserData for each case.
 */
#include "battle/actors/CONCharacter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "battle/actors/CONHpGauge.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/GamePlayData.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "core/registry/Environments.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/RandomStream.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/TestJson.h"

namespace {

class CONCharacterTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::registerAnimationTypes();
        // The kinds go in before startBattle: the reuse test below relies on the pool already
        // holding one SlimeGreen when set-up ends. A kind that a single test needs, like the
        // Warrior, is added inside that test.
        for (ePrefabs kind : {ePrefabs::SlimeGreen, ePrefabs::SlimeBlue, ePrefabs::Paladin})
            addCharacter(kind);
        startBattle();
    }
};

TEST_F(CONCharacterTest, CreationMakesTheSheetTheRunnerAndAFreshRecord) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    ASSERT_NE(slime, nullptr);
    ASSERT_TRUE(slime->_myCC);
    EXPECT_EQ(slime->_myCC->_myEn.get(), slime);
    ASSERT_NE(slime->_charConfigDt, nullptr);
    EXPECT_FLOAT_EQ(slime->getSummonCool(), 0);
    EXPECT_EQ(slime->_unitType, "Ground");
    EXPECT_EQ(slime->_attackType, "Melee");
    EXPECT_FLOAT_EQ(slime->_attackRange, 0.8f);
    EXPECT_GE(slime->_detectRange, 2);
    EXPECT_LE(slime->_detectRange, 4);
    EXPECT_FLOAT_EQ(slime->_myCurHP, 100);
    EXPECT_EQ(slime->_monType, eMonType::Normal);
    EXPECT_FALSE(slime->_attackColliderObj->activeSelf());
    // The record carries the sheet's powers; every call refreshes them on the same record.
    auto record = slime->getHitData();
    EXPECT_EQ(record, slime->_hitData);
    EXPECT_EQ(record->_attackPower, (sAttackPower{10, 0}));
    // The bonus of 5 goes on top of the sheet's 10, giving 15. The record held here takes the new
    // power from the getHitData call on the next line, so that call has to come before the power
    // is compared.
    slime->_myCharDt._myDeltaStat._deltaAttackDamage = 5;
    EXPECT_EQ(slime->getHitData().get(), record.get());
    EXPECT_EQ(record->_attackPower, (sAttackPower{15, 0}));
    EXPECT_EQ(slime->getHitType(), eHitType::Normal);
    EXPECT_EQ(slime->getMaxHit(), 1);
    EXPECT_EQ(slime->getAttackPower(), (sAttackPower{15, 0}));
}

// A reused character draws a new detect range, and its speed bonus is drawn from the speed that
// already holds the previous bonus; an initialisation after the enable draws once more.
TEST_F(CONCharacterTest, EachUseDrawsARangeAndABonusFromTheSpeedHoldingThePreviousOne) {
    // The pool made one slime ahead; its enable there drew the first range and bonus.
    const auto& madeAhead = pool()._poolListDic.at(ePrefabs::SlimeGreen);
    ASSERT_EQ(madeAhead.size(), 1u);
    auto* slime = dynamic_cast<CONCharacter*>(madeAhead.front().get());
    ASSERT_NE(slime, nullptr);
    // This draw happened during set-up, before the stream is copied, so it can be tested against
    // its limits but not predicted: 1% to 20% of the base speed 1.5, or 0.015 to 0.3.
    const float bonus0 = slime->_myCharDt._myDeltaStat._deltaMoveSpeed;
    EXPECT_GE(bonus0, 1.5f * 0.01f);
    EXPECT_LE(bonus0, 1.5f * 0.2f);

    // A copy of the engine's stream, so drawing from it leaves the engine's own sequence alone. It
    // predicts the values as long as both draw in the same order: the range first, then the bonus.
    // With a bonus0 of 0.1 and a draw of 0.1, bonus1 is (1.5 + 0.1) * 0.1 = 0.16.
    platform::RandomStream expected = engine.core().random();
    ASSERT_EQ(pool().createObj(ePrefabs::SlimeGreen, {0, 0, 0}), slime);
    const float range1 = expected.range(2.0f, 4.0f);
    const float bonus1 = (1.5f + bonus0) * expected.range(0.01f, 0.2f);
    EXPECT_FLOAT_EQ(slime->_detectRange, range1);
    EXPECT_FLOAT_EQ(slime->_myCharDt._myDeltaStat._deltaMoveSpeed, bonus1);

    // Initialising alone draws a bonus but no range, hence a single draw from the copy. An extra
    // draw here would put the values after it out of step.
    slime->initChar(2, 0);
    const float bonus2 = (1.5f + bonus1) * expected.range(0.01f, 0.2f);
    EXPECT_FLOAT_EQ(slime->_myCharDt._myDeltaStat._deltaMoveSpeed, bonus2);
    EXPECT_FLOAT_EQ(slime->_myCurHP, 110);

    slime->setActive(false);
    // The freed slime comes back as the same object. Its HP starts at 100 again, while the bonus
    // from the previous use still counts in the speed the new one is drawn from.
    ASSERT_EQ(pool().createObj(ePrefabs::SlimeGreen, {0, 0, 0}), slime);
    const float range3 = expected.range(2.0f, 4.0f);
    const float bonus3 = (1.5f + bonus2) * expected.range(0.01f, 0.2f);
    EXPECT_FLOAT_EQ(slime->_detectRange, range3);
    EXPECT_FLOAT_EQ(slime->_myCharDt._myDeltaStat._deltaMoveSpeed, bonus3);
    EXPECT_FLOAT_EQ(slime->_myCurHP, 100);
}

TEST_F(CONCharacterTest, TheHpBarIsInvisibleAtFullAndShowsTheTeamColourBelow) {
    struct Case {
        eTeam team;
        float hp;
        platform::Color32 background;
        platform::Color32 bar;
        float scale;
    };
    // The maximum HP is 100 and the scale is HP over maximum, held between 0 and 1: 99 gives 0.99,
    // -30 gives 0 and 150 gives 1.
    const Case cases[] = {
        {eTeam::Team2, 100, Environments::_colorBlackAlpha, Environments::_colorRedAlpha, 1},
        {eTeam::Team2, 99, Environments::_colorBlack, Environments::_colorRed, 0.99f},
        {eTeam::Team1, 99, Environments::_colorBlack, Environments::_colorGreen, 0.99f},
        {eTeam::Team1, 0, Environments::_colorBlack, Environments::_colorGreen, 0},
        {eTeam::Team2, -30, Environments::_colorBlack, Environments::_colorRed, 0},
        {eTeam::Team1, 150, Environments::_colorBlackAlpha, Environments::_colorGreenAlpha, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.team) << " " << c.hp);
        CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, c.team, 5);
        step();
        ASSERT_TRUE(slime->_myHpControll);
        // Held by reference because freeing clears the slime's pointer while the gauge itself
        // lives on under the pool.
        CONHpGauge& bar = *slime->_myHpControll;
        EXPECT_EQ(bar.transform().parent(), &slime->transform());
        EXPECT_EQ(bar.transform().localPosition(), platform::Vector3(0, 1.2f, 0));
        // Dropping below full and coming back: the bar follows the HP each frame.
        slime->_myCurHP = 50;
        // A frame at 50 first, so the cases at full or above test a return to the alpha colours
        // and not a bar that was left untouched.
        step();
        slime->_myCurHP = c.hp;
        step();
        EXPECT_EQ(bar._myGaugeBgSp->color, platform::Color(c.background));
        EXPECT_EQ(bar._myGaugeSp->color, platform::Color(c.bar));
        EXPECT_FLOAT_EQ(bar._myGaugeTs->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(bar._pPrevHp, c.hp);

        slime->setActive(false);
        EXPECT_FALSE(slime->_myHpControll);
        EXPECT_FALSE(bar.isActive());
        EXPECT_EQ(bar.transform().parent(), &pool().transform());
    }
}

TEST_F(CONCharacterTest, AMaximumHpOfZeroDrawsAnEmptyBarAndARateOfZero) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    step();
    slime->_myCharDt._baseHP = 0;
    slime->_myCurHP = 0;
    // 0 / 0 would be NaN, which equals nothing, so this exact comparison also catches a missing
    // guard for the zero maximum.
    EXPECT_EQ(slime->getHpRate(), 0);
    slime->_myHpControll->setHp(0, 0);
    EXPECT_EQ(slime->_myHpControll->_myGaugeTs->localScale().x, 0);
    slime->_myCharDt._baseHP = 100;
    slime->_myCurHP = 150;
    // Unlike the bar's scale, the rate is not capped at 1: 150 / 100.
    EXPECT_FLOAT_EQ(slime->getHpRate(), 1.5f);
}

TEST_F(CONCharacterTest, AKindWithoutAGrowthRowHasItsBarAtItsFeetAndNoCoolDown) {
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeBlue, eTeam::Team2, 5);
    // Having no row leaves this pointer null; the cool-down and the bar height are then 0, where
    // SlimeGreen has its bar at 1.2.
    EXPECT_EQ(slime->_charConfigDt, nullptr);
    EXPECT_EQ(slime->getSummonCool(), 0);
    step();
    ASSERT_TRUE(slime->_myHpControll);
    EXPECT_EQ(slime->_myHpControll->transform().localPosition(), platform::Vector3(0, 0, 0));
}

TEST_F(CONCharacterTest, TintsAndAnimationTimesComeFromTheSkeleton) {
    addTemplate(ePrefabs::Warrior, R"({"name": "Warrior", "components": [{"type": "CONCharacter",
        "fields": {"_myKind": "Warrior"}}], "children": [{"name": "SpriteObject", "components": [
        {"type": "SkeletonAnimation", "fields": {"skeleton": "LoadingArcher"}}]}]})");
    auto* hero = dynamic_cast<CONCharacter*>(pool().createObj(ePrefabs::Warrior, {0, 0, 0}));
    ASSERT_TRUE(hero && hero->_myAnimation);
    struct Case {
        int colour;
        platform::Color tint;
    };
    const Case cases[] = {
        {0, platform::Color::white()},   {1, Environments::_colorRed}, {2, Environments::_colorIceBlue},
        {3, Environments::_colorPurple}, {4, {1, 0.92f, 0.016f, 1}},   {7, platform::Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // Red goes on first, so that a case expecting white proves the tint was taken off.
        hero->changeColor(eHitColor::Red);
        hero->changeColor(static_cast<eHitColor>(c.colour));
        EXPECT_EQ(hero->_myAnimation->color(), c.tint);
    }
    EXPECT_FLOAT_EQ(hero->getAniTime("Move"), 0.8f);
    EXPECT_EQ(hero->getAniTime("Death"), 0);
    // Freeing clears the tint.
    hero->changeColor(eHitColor::Blue);
    hero->setActive(false);
    EXPECT_EQ(hero->_myAnimation->color(), platform::Color::white());

    // Without a skeleton nothing is tinted and every animation lasts 0.
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    EXPECT_FALSE(slime->_myAnimation);
    slime->changeColor(eHitColor::Red);
    EXPECT_EQ(slime->getAniTime("Move"), 0);
}

TEST_F(CONCharacterTest, BossesAndChampionsShowTheBossGauges) {
    // The champion's HP comes from this row: 5000 with the 25% item bonus set below makes 6250.
    // The other cases keep their 100 in spite of the bonus.
    appendTablesFromText(R"({"C1": {"_gdeSchema": "ChampWave", "ChampHp": 5000}})");
    for (const char* json : {R"({"name": "UIRootGame", "components": [{"type": "UIRootGame",
                                 "fields": {"_waveBarObj": {"ref": "WaveBar"}}}], "children": [{"name": "WaveBar"}]})",
                             R"({"name": "UIRootTopBar", "components": [{"type": "UIRootTopBar",
                                 "fields": {"_bossHpBarObj": {"ref": "BossBar"}}}],
                                 "children": [{"name": "BossBar", "active": false}]})"}) {
        engine.core()
            .resources()
            .compileTemplate(testjson::parse(json), "test", "Test/Root")
            ->instantiate(engine.core());
    }
    ASSERT_TRUE(GameSceneClass::_gGameUiRoot);
    ASSERT_TRUE(GameSceneClass::_gTopBarUiRoot);
    platform::GameObject& waveBar = *GameSceneClass::_gGameUiRoot->_waveBarObj;
    platform::GameObject& bossBar = *GameSceneClass::_gTopBarUiRoot->_bossHpBarObj;

    struct Case {
        eMonType type;
        bool champion;
        float hp;
        bool gauges;
    };
    const Case cases[] = {
        {eMonType::Normal, true, 100, false},
        {eMonType::Boss, true, 100, true},
        {eMonType::Champ, true, 5000 * 1.25f, true},
        {eMonType::Champ, false, 100, true},  // no champion chosen: HP kept, a warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        waveBar.SetActive(true);
        bossBar.SetActive(false);
        // -1 marks both values as unwritten, and the bars start in the opposite state to the one a
        // boss leaves, so a case without gauges shows that nothing was touched.
        GamePlayData::_bossMaxHp = GamePlayData::_bossCurHp = -1;
        UserData::_selectChampData = c.champion ? &DBLoader::champDts().front() : nullptr;
        CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
        slime->_myCharDt._myItemStat._itemHpPercent = 0.25f;
        slime->initMonTypeDt(c.type);
        EXPECT_EQ(slime->_monType, c.type);
        EXPECT_FLOAT_EQ(slime->_myCurHP, c.hp);
        EXPECT_EQ(waveBar.activeSelf(), !c.gauges);
        EXPECT_EQ(bossBar.activeSelf(), c.gauges);
        EXPECT_FLOAT_EQ(GamePlayData::_bossMaxHp, c.gauges ? c.hp : -1);
        EXPECT_FLOAT_EQ(GamePlayData::_bossCurHp, c.gauges ? c.hp : -1);
        // The next initialisation makes it an ordinary monster again.
        slime->initChar(1, 0);
        EXPECT_EQ(slime->_monType, eMonType::Normal);
        slime->setActive(false);
    }
}

TEST_F(CONCharacterTest, FacingFollowsTheVelocityAndTheTarget) {
    CONCharacter* hero = spawnCharacter(ePrefabs::Paladin, eTeam::Team1, 0);
    CONCharacter* slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 5);
    hero->setVelocity({-1, 0, 0});
    hero->moveDirection();
    EXPECT_EQ(hero->transform().localScale().x, -1);
    // Standing still keeps the last facing; the sign of the x scale changes with movement or with
    // the target's side.
    hero->setVelocity({0, 0, 0});
    hero->moveDirection();
    EXPECT_EQ(hero->transform().localScale().x, -1);
    hero->_myTarget = slime;
    hero->changeDirectionInAttack();
    EXPECT_EQ(hero->transform().localScale().x, 1);
    slime->setPosition(-3, 0, 0);
    hero->changeDirectionInAttack();
    EXPECT_EQ(hero->transform().localScale().x, -1);
    hero->clearTarget();
    EXPECT_FALSE(hero->_myTarget);
    hero->changeDirectionInAttack();  // no target: nothing to face
}

}  // namespace
