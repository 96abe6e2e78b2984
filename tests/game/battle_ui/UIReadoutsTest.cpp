/*
 * Checks the battle's readouts: WP gauge, HP bars, wave bar, debug texts and frame counter. The
 * tests write values into shared static data or the managers, run a frame, and compare the texts
 * and sliders. The gauge also works the other way: it sets the team's start WP and publishes a
 * position. The battle readouts update only while a game root exists, so it is created before they
 * run, and destroying it leaves their texts as they were.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGWave.h"
#include "battle_ui/FPSCounter.h"
#include "battle_ui/UIShowBaseHp.h"
#include "battle_ui/UIShowBossHp.h"
#include "battle_ui/UIShowFPS.h"
#include "battle_ui/UIShowMonsterLevel.h"
#include "battle_ui/UIShowMyWP.h"
#include "battle_ui/UIShowRemainMonster.h"
#include "battle_ui/UIShowVersion.h"
#include "battle_ui/UIShowWaveTimer.h"
#include "core/registry/Environments.h"
#include "core/saved/UserTownData.h"
#include "platform/engine/Json.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/battle_ui/BattleHudFixture.h"
#include "tests/support/TestJson.h"

namespace {

class UIReadoutsTest : public BattleHudFixture {
protected:
    // The battle screen of a battle in the lobby scene's game root, one frame on.
    UIRootGame& screenInBattle() {
        // The game root is made before the screen, so the readouts have a battle when they start.
        // The pointer is kept for tests that reach its wave manager or destroy it.
        game = &enterLobby();
        UIRootGame& screen = makeScreen();
        step();
        return screen;
    }
    // Finds a readout by its path below the screen. The object and the component must exist, since
    // the result is dereferenced; the checks put the path into the failure message.
    template <class T>
    T& readout(UIRootGame& screen, const std::string& path) {
        platform::Transform* object = screen.transform().Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object != nullptr ? object->gameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    MGGame* game = nullptr;
};

// A gauge of 12 tick lines, all hidden at x 5, y 3: only the lines below maxWP - 1 are placed.
TEST_F(UIReadoutsTest, TheWPGaugePlacesOneTickPerWPUnitBelowTheCapAndLeavesTheRest) {
    std::string ticks, refs;
    for (int i = 0; i < 12; ++i) {
        // Both lists are built in the same order, so the gauge's line i is the child named T
        // followed by i; a comma goes before each item except the first.
        ticks += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) +
                 R"(", "active": false, "transform": {"position": [5, 3, 0]}})";
        refs += std::string(i ? "," : "") + R"({"ref": "T)" + std::to_string(i) + R"("})";
    }
    const auto gauge = engine.core().resources().compileTemplate(
        testjson::parse(
            R"({"name": "Gauge", "components": [{"type": "UIShowMyWP", "fields": {"_gageLine": [)" + refs +
            R"(]}}], "children": [)" + ticks + "]}"),
        "test", "Test/Gauge");
    // Set before Instantiate, because the lines are placed while the gauge is created: the checks
    // run without a frame in between.
    Environments::_maxWP = 10;
    UIShowMyWP& wp = *platform::Instantiate(*gauge).GetComponent<UIShowMyWP>();
    ASSERT_EQ(wp._gageLine.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const platform::Transform& line = *wp._gageLine[i];
        EXPECT_EQ(line.gameObject().activeSelf(), i < 9);
        EXPECT_FLOAT_EQ(line.localPosition().x, i < 9 ? 40.0f * static_cast<float>(i + 1) : 5.0f);
        EXPECT_FLOAT_EQ(line.localPosition().y, 3.0f);
    }
}

TEST_F(UIReadoutsTest, TheWPGaugeGivesTheStartWPFromTheTownAndShowsTheWholeWP) {
    struct Case {
        int startingManaUpgrades;
        float startWP;
    };
    for (const Case& c : {Case{4, 2.0f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.startingManaUpgrades);
        // The start WP is given while the battle screen comes up, so the upgrades go in first.
        // Four of them give 2 WP, none gives 0.
        UserTownData::SetUpgradeCnt("bldg_manatree_02", c.startingManaUpgrades);
        UIRootGame& screen = screenInBattle();
        Environments::_maxWP = 10;
        UIShowMyWP& wp = readout<UIShowMyWP>(screen, "WPGauge");
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], c.startWP);
        // The text drops the fraction and the slider keeps it: 7.9 of 10 reads "7" and fills 0.79.
        GamePlayData::_wpDic[eTeam::Team1] = 7.9f;
        step();
        EXPECT_EQ(wp._myWPText->text(), "7");
        EXPECT_FLOAT_EQ(wp._mySlider->value(), 0.79f);
        EXPECT_EQ(Global::_wpIconPos, wp._temp->position());
        // Both roots go, so that the next row starts a new battle and is given its start WP
        // afresh.
        platform::Destroy(screen.gameObject());
        platform::Destroy(game->gameObject());
        step();
    }
}

TEST_F(UIReadoutsTest, TheHpBarsShowTheWholeHpNeverBelowZeroAndRewriteOnlyWhenItChanges) {
    UIRootTopBar& bar = makeTopBar();
    enterLobby();
    bar.initTopBarGameStart();
    // Enabled by hand so that the boss readout runs beside the castle's.
    bar._bossHpBarObj->SetActive(true);
    step();
    struct Bar {
        // Both readouts are handled through UIShowBaseHp, the boss one being a kind of it. The
        // other two references write straight into the values the bars read.
        UIShowBaseHp& readout;
        float& current;
        float& maximum;
    };
    const Bar bars[] = {{*bar._hpBarObj->GetComponent<UIShowBaseHp>(), GamePlayData::_castleCurHp,
                         GamePlayData::_castleMaxHp},
                        {*bar._bossHpBarObj->GetComponent<UIShowBossHp>(), GamePlayData::_bossCurHp,
                         GamePlayData::_bossMaxHp}};
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.readout.name());
        b.maximum = 20;
        struct Case {
            float hp;
            std::string text;
        };
        // HP 12.7 of 20 reads "12" and fills 0.635. A negative value shows as 0 with an empty bar,
        // and 1.5 million exceeds the maximum, so the bar stops at 1 while the text is shortened.
        for (const Case& c : {Case{12.7f, "12"}, Case{-3.0f, "0"}, Case{1.5e6f, "1.5M"}}) {
            b.current = c.hp;
            step();
            EXPECT_EQ(b.readout._bpText->text(), c.text) << c.hp;
            EXPECT_FLOAT_EQ(b.readout._bpSlider->value(), std::clamp(c.hp / 20.0f, 0.0f, 1.0f));
        }
        // The floor holds: the text is not written again.
        b.current = 12.2f;
        step();
        // A marker that a rewrite would replace: 12.2 and 12.9 both come to 12, so it has to
        // survive the next frame.
        b.readout._bpText->setText("kept");
        b.current = 12.9f;
        step();
        EXPECT_EQ(b.readout._bpText->text(), "kept");
        // No maximum: an empty bar, not NaN.
        b.maximum = 0;
        step();
        EXPECT_EQ(b.readout._bpSlider->value(), 0.0f);
    }
}

TEST_F(UIReadoutsTest, AnHpBarEnabledAtZeroKeepsItsTextUntilTheHpMoves) {
    UIRootTopBar& bar = makeTopBar();
    enterLobby();
    GamePlayData::_castleMaxHp = 100;
    // Zero before the readout is enabled, and zero also counts as already shown: three frames
    // leave the template's text alone, and the first write comes with 1 HP.
    GamePlayData::_castleCurHp = 0;
    UIShowBaseHp& hp = *bar._hpBarObj->GetComponent<UIShowBaseHp>();
    hp._bpText->setText("template");
    bar.initTopBarGameStart();
    step(3);
    EXPECT_EQ(hp._bpText->text(), "template");
    GamePlayData::_castleCurHp = 1;
    step();
    EXPECT_EQ(hp._bpText->text(), "1");
}

TEST_F(UIReadoutsTest, TheWaveBarAndTheDebugTextsReadTheBattle) {
    UserData::_myWaveData.idx = 5;
    UserData::_myWaveData.monLevel = 7;
    UIRootGame& screen = screenInBattle();
    screen.transform().Find("DebugTexts")->gameObject().SetActive(true);
    MGWave& wave = *game->_gWaveManager;
    // 10 s left of 40 fill a quarter of the bar.
    wave.remainWaveMaxTime = 40;
    wave.remainWaveTime = 10;
    wave.monMaxNumInWave = 12;
    MGGameStatistics::instance()._userTeamKillCount = 3;
    FPSCounter::_gFramesPerSec = 45;
    step();
    UIShowWaveTimer& bar = readout<UIShowWaveTimer>(screen, "WaveBar");
    EXPECT_EQ(bar._waveNumText->text(), "WAVE 5");
    EXPECT_EQ(bar._waveNumText->transform().localPosition(), (platform::Vector3{0.0f, 2.8f, 0.0f}));
    EXPECT_FLOAT_EQ(bar._wavSlider->value(), 0.25f);
    EXPECT_EQ(readout<UIShowRemainMonster>(screen, "DebugTexts/RemainMonster")._myRemainMonText->text(),
              "몬스터 : 3 / 12");
    EXPECT_EQ(readout<UIShowMonsterLevel>(screen, "DebugTexts/MonsterLevel")._MonLevelText->text(),
              "몬스터 레벨 : 7");
    EXPECT_EQ(readout<UIShowFPS>(screen, "DebugTexts/FPS")._myFPS->text(), "FPS:45");
    EXPECT_EQ(readout<UIShowVersion>(screen, "DebugTexts/Version")._myVersionText->text(), "v0.0.1 ");
    // The next wave and no spawn time yet.
    UserData::_myWaveData.idx = 6;
    // A maximum time of 0 must give an empty bar and not a division by zero, although 10 s are
    // still set as remaining.
    wave.remainWaveMaxTime = 0;
    step();
    EXPECT_EQ(bar._waveNumText->text(), "WAVE 6");
    EXPECT_EQ(bar._wavSlider->value(), 0.0f);
}

TEST_F(UIReadoutsTest, WithoutAGameRootTheBattleReadoutsLeaveWhatTheyShow) {
    UIRootGame& screen = screenInBattle();
    UIRootTopBar& bar = makeTopBar();
    bar.initTopBarGameStart();
    screen.transform().Find("DebugTexts")->gameObject().SetActive(true);
    GamePlayData::_castleMaxHp = 100;
    GamePlayData::_castleCurHp = 50;
    // One frame with the battle alive, so the readouts have been running before it is taken away.
    step();
    platform::Destroy(game->gameObject());
    step();
    ASSERT_FALSE(GameSceneClass::_gMGGame);
    const struct {
        platform::Text* text;
        const char* name;
    } texts[] = {
        {readout<UIShowMyWP>(screen, "WPGauge")._myWPText.get(), "WP"},
        {bar._hpBarObj->GetComponent<UIShowBaseHp>()->_bpText.get(), "castle HP"},
        {readout<UIShowWaveTimer>(screen, "WaveBar")._waveNumText.get(), "wave"},
        {readout<UIShowRemainMonster>(screen, "DebugTexts/RemainMonster")._myRemainMonText.get(), "monsters"},
        {readout<UIShowMonsterLevel>(screen, "DebugTexts/MonsterLevel")._MonLevelText.get(), "level"},
    };
    // The marker goes in once the battle is gone, and the values change after it; a readout that
    // still updated would replace the marker with the new number.
    for (const auto& t : texts) t.text->setText("left");
    GamePlayData::_wpDic[eTeam::Team1] = 9;
    GamePlayData::_castleCurHp = 20;
    UserData::_myWaveData.idx = 9;
    step();
    for (const auto& t : texts) EXPECT_EQ(t.text->text(), "left") << t.name;
}

TEST_F(UIReadoutsTest, TheFrameCounterMeasuresFramesOverRealSeconds) {
    auto counter = engine.spawn<FPSCounter>("FPSCounter");
    // The counter measures over half a second, so 1.01 s cover two windows with a little to spare.
    // The result is a rate: 50 per second means 25 frames in one window.
    counter->frequency = 0.5f;
    engine.stepSeconds(1.01);
    EXPECT_EQ(counter->FramesPerSec, 50);
    // The FPS text reads the static copy, so it has to agree with the component's own value.
    EXPECT_EQ(FPSCounter::_gFramesPerSec, 50);
    EXPECT_TRUE(counter->gameObject().persistent());
}

}  // namespace
