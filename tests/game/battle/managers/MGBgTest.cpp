/*
 * Drives the change of stage background through its states FadeOut, FadeIn and None, and checks
 * what happens on screen and in the battle at each of them. A test raises _bVictory on the stage,
 * then runs frames until the log shows the wanted state, and reads the panel's alpha, the result
 * panel and the wave count. The automatic battle switch decides between two endings: the result
 * panel, or a further wave begun while the screen is black. A defeat goes through the stage's own
 * message and starts no fade.
 */
#include "battle/managers/MGBg.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/battle/managers/MGBgFixture.h"

namespace {

TEST_F(MGBgTest, TheFirstBackgroundIsShownAndALossNeverLeavesNone) {
    ASSERT_EQ(bg->_subObjList.size(), 4u);
    for (const char* name : {"BgStage001", "BgStage002", "BgStage003", "BgStage004"})
        EXPECT_EQ(bg->_subObjList.at(name)->activeSelf(), std::string(name) == "BgStage001") << name;
    // Showing one background hides the one before it. The wave start below then has to bring
    // BgStage001 back by itself, because BgStage004 is the active one at that point.
    bg->setSubStageBg("BgStage004");
    EXPECT_TRUE(bg->_subObjList.at("BgStage004")->activeSelf());
    EXPECT_FALSE(bg->_subObjList.at("BgStage001")->activeSelf());
    stage().startWave();
    EXPECT_TRUE(bg->_subObjList.at("BgStage001")->activeSelf()) << "a wave's start shows its map";
    EXPECT_FALSE(bg->_subObjList.at("BgStage004")->activeSelf());

    stage().defeatMessage(eTeam::Team1);
    // Four seconds are enough for the result panel to appear. The state is still None and no
    // FadeOut line was logged, so the defeat did not go through the transition.
    stepSeconds(4);
    EXPECT_TRUE(resultPanel->activeSelf()) << "the stage driver's own result panel";
    EXPECT_EQ(bg->_stageStat, eStageStatus::None);
    EXPECT_EQ(count("bg FadeOut"), 0);
}

// The panel's alpha grows by the frame time and the fade takes one second of game time.
TEST_F(MGBgTest, AFadeLastsOneSecondOfGameTime) {
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        platform::Time::setTimeScale(speed);
        const float dt = 0.02f * speed;
        stage()._bVictory = true;
        // runUntilState counts the state's log lines before it steps and waits for one more, so
        // the second speed is not satisfied by lines left from the first.
        ASSERT_TRUE(runUntilState("FadeOut"));
        // The first sample is taken when the state has already made one step, so entry i is
        // expected at (i + 1) * dt. At speed 3, dt is 0.06 and the samples run 0.06, 0.12, 0.18
        // and so on, capped at 1 from the 17th, where the product is 1.02.
        std::vector<float> alphas{panel->color.a};
        while (bg->_stageStat == eStageStatus::FadeOut) {
            step();
            alphas.push_back(panel->color.a);
        }
        ASSERT_GT(alphas.size(), 2u);
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_NEAR(alphas[i], std::min(1.0f, static_cast<float>(i + 1) * dt), 1e-4f) << i;
        // The fade can only end on a whole frame, so its length may miss one second by up to one
        // dt. 17 samples at speed 3 make 1.02 s, inside the allowed 0.06.
        EXPECT_NEAR(static_cast<float>(alphas.size()) * dt, 1.0f, dt);
        ASSERT_TRUE(runUntilState("None"));
        EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    }
}

TEST_F(MGBgTest, WithAutomaticBattleOffTheResultPanelShowsWhileBlack) {
    UserData::_autoBattleOnOff = 0;
    // The log keeps the line of the wave started in SetUp, so the tests compare against a count
    // taken beforehand instead of a fixed number.
    const int waves = count(" wave wave ");
    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_TRUE(resultPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f - 0.02f) << "black until the fade-in's first step in this frame";
    EXPECT_FALSE(stage()._bVictory);
    ASSERT_TRUE(runUntilState("None"));
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    EXPECT_EQ(count(" wave wave "), waves);
}

TEST_F(MGBgTest, AChampionVictoryEndsOnTheResultPanel) {
    // Automatic battle is still on from SetUp, so it is the champion mode alone that leads to the
    // result panel here.
    Global::_bDuringChampMode = true;
    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_TRUE(resultPanel->activeSelf());
}

// While the screen is black the castle side is made ready, the unowned routines stop and the next
// wave starts; the fade-in, started after the stop, runs on it.
TEST_F(MGBgTest, AutomaticBattleRestartsTheNextWaveWhileBlack) {
    Global::_intstConditionDic["2"] = {"Y", {"", "", "", "0", "2", "5", "", ""}};
    CONBoss& base = *castle();
    base._myCurHP = 1;
    MGGameStatistics::instance()._userTeamKillCount = 3;
    CONCharacter* footman = MGStage::live(stage()._footManEn[0]);
    CONEntity* paladin = MGStage::live(stage()._equipHeroEn[0]);
    ASSERT_TRUE(footman && paladin);
    // Both fighters are moved away from their places so that a return can be seen. The footman
    // only has to end left of 9, while the Paladin must stand exactly 3.5 to the right of the
    // castle.
    footman->setPosition(9, footman->transform().position().y, footman->transform().position().z);
    paladin->setPosition(8, paladin->transform().position().y, paladin->transform().position().z);
    bool unowned = false;
    // This callback belongs to no object and is due after 3 s. The fades and the stepSeconds(3) at
    // the end together pass that time, so a flag that is still false means the callback was
    // dropped, not that it is yet to come.
    platform::Scheduler::CallAfter(3, [&unowned] { unowned = true; });
    const int waves = count(" wave wave ");

    stage()._bVictory = true;
    ASSERT_TRUE(runUntilState("FadeIn"));
    EXPECT_FALSE(resultPanel->activeSelf());
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f - 0.02f) << "black until the fade-in's first step in this frame";
    EXPECT_EQ(MGGameStatistics::instance()._userTeamKillCount, 0);
    EXPECT_GT(base._myCurHP, 1.0f);
    EXPECT_LT(footman->transform().position().x, 9.0f);
    EXPECT_FLOAT_EQ(paladin->transform().position().x, base.transform().position().x + 3.5f);
    EXPECT_EQ(count(" wave wave "), waves + 1);
    EXPECT_TRUE(Global::_bDuringStage);
    EXPECT_FALSE(stage()._bVictory);
    EXPECT_FALSE(stage()._bAutoInstOn);
    EXPECT_EQ(logRequests(), std::vector<int>{}) << "rule 2 wants 5 wins";
    ASSERT_TRUE(runUntilState("None"));
    EXPECT_FLOAT_EQ(panel->color.a, 0.0f);
    stepSeconds(3);
    EXPECT_FALSE(unowned);
}

// Without the black panel, the top bar or the battle screen each of their steps is skipped.
TEST_F(MGBgTest, TheTransitionRunsWithoutTheScreensItDrawsOn) {
    for (int autoBattle : {0, 1}) {
        SCOPED_TRACE(autoBattle);
        UserData::_autoBattleOnOff = autoBattle;
        Global::_blackPannel = nullptr;
        // The second pass finds the objects already destroyed by the first, hence the checks
        // before each destroy. One frame runs after the removal and before the victory is raised.
        if (GameSceneClass::_gTopBarUiRoot)
            engine.core().destroy(GameSceneClass::_gTopBarUiRoot->gameObject());
        if (GameSceneClass::_gGameUiRoot) engine.core().destroy(GameSceneClass::_gGameUiRoot->gameObject());
        step();
        const int waves = count(" wave wave ");
        stage()._bVictory = true;
        ASSERT_TRUE(runUntilState("None"));
        // The switch value doubles as the expected number of new waves: 0 adds none, 1 adds one.
        // In both cases the victory flag must be cleared, even with no screen to draw on.
        EXPECT_EQ(count(" wave wave "), waves + autoBattle);
        EXPECT_FALSE(stage()._bVictory);
    }
}

}  // namespace
