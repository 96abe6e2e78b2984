/*
 * Checks the top bar shared by lobby and battle: which parts show in which scene, and what its
 * buttons do. Tests set the scene or the saved records before makeTopBar where the bar's first
 * layout depends on them, then press through a UiDriver or call the handler. Popups and the lobby
 * hang under the same root as the bar. Fades and the town reward need engine time, so those tests
 * step before reading the result.
 */
#include "battle_ui/UIRootTopBar.h"

#include <gtest/gtest.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIEnergyPopup.h"
#include "core/registry/Environments.h"
#include "core/registry/GlobalEnum.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "core/saved/UserTownData.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

// A fixed clock reading in seconds, so that the away times of the town reward test are exact.
constexpr int kNow = 1767225600;

class UIRootTopBarTest : public TopBarFixture {};

TEST_F(UIRootTopBarTest, ThePlusButtonsShowFromBestStageSixOrBestWaveThree) {
    struct Case {
        int bestStage;
        int bestWave;
        bool shown;
    };
    // Either record is enough: stage 6 with wave 2 shows the buttons, and so does stage 5 with
    // wave 3, while 5 with 2 misses both.
    const Case cases[] = {{5, 2, false}, {6, 2, true}, {5, 3, true}, {1, 0, false}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: 52 means stage 5, wave 2.
        SCOPED_TRACE(c.bestStage * 10 + c.bestWave);
        UserStageData::_bestStageIdx = c.bestStage;
        UserData::_myWaveData._myBestWaveIdx = c.bestWave;
        UIRootTopBar& bar = makeTopBar();
        ASSERT_EQ(bar._plusBtnList.size(), 2u);
        for (const auto& plus : bar._plusBtnList) EXPECT_EQ(plus->gameObject().activeSelf(), c.shown);
        platform::Destroy(bar.gameObject());
        engine.step();
    }
}

TEST_F(UIRootTopBarTest, TheLobbySceneGetsTheLobbyLayoutAndABattleSwitchesToTheBattleLayout) {
    struct Case {
        eSceneName scene;
        bool pause, setting, hpBar, buffBar, topCenter;
    };
    // Title stands for a scene other than the lobby: it has the pause button in place of the
    // settings button. Neither row shows the health or buff bar before a battle starts.
    const Case cases[] = {
        {eSceneName::Lobby, false, true, false, false, true},
        {eSceneName::Title, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        flow.scene = c.scene;
        UIRootTopBar& bar = makeTopBar();
        EXPECT_EQ(bar._pauseBtnObj->activeSelf(), c.pause);
        EXPECT_EQ(bar._settingBtnObj->activeSelf(), c.setting);
        EXPECT_EQ(bar._hpBarObj->activeSelf(), c.hpBar);
        EXPECT_EQ(bar._buffBarObj->activeSelf(), c.buffBar);
        EXPECT_FALSE(bar._bossHpBarObj->activeSelf());
        EXPECT_EQ(bar._topCenterObj->activeSelf(), c.topCenter);
        EXPECT_EQ(bar._pauseTrm->offsetMin().x, Environments::_screenHalf.x);  // parked

        // The expected values below are the same for both rows, since the battle layout must not
        // depend on the layout it replaces.
        bar.initTopBarGameStart();
        EXPECT_TRUE(bar._pauseBtnObj->activeSelf());
        EXPECT_TRUE(bar._hpBarObj->activeSelf());
        EXPECT_TRUE(bar._buffBarObj->activeSelf());
        EXPECT_FALSE(bar._settingBtnObj->activeSelf());
        EXPECT_FALSE(bar._topCenterObj->activeSelf());
        platform::Destroy(bar.gameObject());
        engine.step();
    }
}

TEST_F(UIRootTopBarTest, ThePauseButtonPausesAndThenResumesAtTheSpeedInUse) {
    flow.scene = eSceneName::Game;
    UIRootTopBar& bar = makeTopBar();
    // A speed other than 1 shows that resuming brings back the speed in use and not plain normal
    // speed.
    PlaySpeedChanger::Set(2.5f);
    platform::UiDriver driver(engine.core());
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/PauseButton")));
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(bar._pausePopupObj->activeSelf());
    // The pause panel has moved from its parked offset of half a screen to 0.
    EXPECT_EQ(bar._pauseTrm->offsetMin().x, 0.0f);
    // The same handler closes the pause again: called while paused, it resumes.
    bar.btnClickPause();
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.5f);
    EXPECT_FALSE(bar._pausePopupObj->activeSelf());
}

TEST_F(UIRootTopBarTest, TheMoreButtonTogglesTheMenuAndIsIgnoredWhileItFades) {
    UIRootTopBar& bar = makeTopBar();
    platform::UiDriver driver(engine.core());
    EXPECT_FALSE(driver.isShown("UIRoot/UISubTopBars/MoreMenu/RankButton"));
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/MoreButton")));
    // The menu accepts input as soon as it starts to open, while its alpha still has to rise. This
    // flag therefore tells which way the last accepted press went.
    EXPECT_TRUE(bar._cg->interactable());
    // 0.1 s is inside the fade. If the next press were accepted, interactable would turn false;
    // the 0.4 s after it then let the opening run to alpha 1.
    engine.stepSeconds(0.1);
    const float fading = bar._cg->alpha;
    EXPECT_GT(fading, 0.0f);
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/MoreButton")));  // mid-fade: nothing
    EXPECT_TRUE(bar._cg->interactable());
    engine.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(bar._cg->alpha, 1.0f);
    EXPECT_TRUE(driver.isShown("UIRoot/UISubTopBars/MoreMenu/RankButton"));
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/MoreButton")));
    // Closing mirrors opening: input is refused at once and alpha follows.
    EXPECT_FALSE(bar._cg->interactable());
    engine.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(bar._cg->alpha, 0.0f);
}

TEST_F(UIRootTopBarTest, TheStaminaButtonMakesTheRefillPopupOnceAndReusesIt) {
    makeTopBar();
    platform::UiDriver driver(engine.core());
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/Stamina")));
    UIEnergyPopup* popup = GameSceneClass::_gUIEnergyPopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->transform().parent() == &root->transform());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The popup is hidden, not destroyed, so the registered one is still there for the second
    // press to show again.
    popup->gameObject().SetActive(false);
    ASSERT_TRUE(pressed(driver.press("UIRoot/UISubTopBars/Stamina")));
    EXPECT_TRUE(GameSceneClass::_gUIEnergyPopup.get() == popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(UIRootTopBarTest, TheShopButtonsNeedALobbyAndSlideItsMainFrameIn) {
    UIRootTopBar& bar = makeTopBar();
    bar.OnClickShop(-1);  // no lobby: nothing
    platform::GameObject& lobbyObject = engine.object("UIRootLobby", &root->transform());
    UIRootLobby& lobby = lobbyObject.AddComponent<UIRootLobby>();
    // Set to hidden first, so that false afterwards shows the call brought the frame in. The same
    // argument did nothing before the lobby component was added.
    lobby.bMainFrameHide = true;
    bar.OnClickShop(-1);
    EXPECT_FALSE(lobby.bMainFrameHide);
    // An argument of -1 leads to tab 4.
    EXPECT_EQ(lobby.beforeTabId, 4);
}

TEST_F(UIRootTopBarTest, TheTownRewardKeepsADueLeavingTimeAndClearsAnyOther) {
    struct Case {
        const char* name;
        int away;
        int workers;
        int outAfter;
    };
    // One worker needs 600 s. At exactly 600 the leaving time is kept for the reward; at 599 it is
    // cleared to 0. Without workers 600 s earn nothing, so it is cleared as well.
    const Case cases[] = {
        {"exactly the worker time, one worker: due", 600, 1, kNow - 600},
        {"one second short", 599, 1, 0},
        {"no workers", 600, 0, 0},
    };
    UIRootTopBar& bar = makeTopBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar and the saved town data are shared by the cases, so the clock, the workers and
        // the leaving time are all set anew.
        engine.clock().set(kNow);
        UserTownData::_upgradeData.Clear();
        UserTownData::_upgradeData.Add(GlobalEnum::ReplaceWorkerString(eWorkerType::WoodWorker), c.workers);
        UserTownData::SetOutTime(kNow - c.away);
        bar.TownRewardCheck();
        // The check gets 1.1 s of engine time to finish before the leaving time is read.
        engine.stepSeconds(1.1);
        EXPECT_EQ(UserTownData::_outUnixTime, c.outAfter);
    }
}

}  // namespace
