/*
 * Presses the back key by calling MGLayer::TopLayerClose and checks which part of the UI answered.
 * SetUp builds a small tree of objects by hand, and the table test reuses it for its cases,
 * putting back the layer list, the popups and the global state before each. A press goes to the
 * first state that matches: loading swallows it, the tutorial toggles the quit popup, then come
 * open popups, the menus, the battle's pause and last the lobby. The other two tests follow the
 * sliding main frame and a popup destroyed while it was open.
 */
#include "lobby/MGLayer.h"

#include <gtest/gtest.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "lobby/UIPopup.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

// None clears the registered lobby pointer, though the lobby object itself stays in the tree. The
// other two set bMainFrameHide on it.
enum class Lobby { None, FrameHidden, FrameOpen };

// The back key's world: the UI root with its quit popup, a top bar with its more menu and pause
// panel, a lobby with a sub popup and a main frame, and two popups.
class MGLayerTest : public testing::Test {
protected:
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        platform::GameObject& rootObject = engine.object("UIRoot");
        quit = &engine.object("QuitPopup", &rootObject.transform());
        quit->SetActive(false);
        root = &rootObject.AddComponent<UIRoot>();
        root->quitPopupObj = quit;

        platform::GameObject& barObject = engine.object("UISubTopBars", &rootObject.transform());
        // Inactive while the component is added and its fields are filled, so that switching the
        // bar on finds the menu and the panel in place. The lobby below is built in the same
        // order.
        barObject.SetActive(false);
        bar = &barObject.AddComponent<UIRootTopBar>();
        platform::GameObject& menu = engine.object("MoreMenu", &barObject.transform());
        bar->_cg = menu.AddComponent<platform::CanvasGroup>();
        platform::GameObject& panel = engine.object("PausePopup", &barObject.transform());
        panel.AddComponent<platform::RectTransform>();
        bar->_pausePopupObj = panel;
        barObject.SetActive(true);

        platform::GameObject& lobbyObject = engine.object("UIRootLobby", &rootObject.transform());
        lobbyObject.SetActive(false);
        lobby = &lobbyObject.AddComponent<UIRootLobby>();
        lobby->subPopupObj = engine.object("SubPopup", &lobbyObject.transform());
        platform::GameObject& frame = engine.object("MainFrame", &lobbyObject.transform());
        frame.AddComponent<platform::RectTransform>();
        lobby->mainFrameObj = frame;
        lobby->popupCloseScreenObj = engine.object("CloseScreen", &lobbyObject.transform());
        lobbyObject.SetActive(true);

        // The loop variable refers to the array's slots, so the assignment fills popupObjects. The
        // popups stay inactive here; a test opens them by setting them active.
        for (platform::GameObject*& object : popupObjects) {
            object = &engine.object("Popup", &rootObject.transform());
            object->SetActive(false);
            UIPopup& popup = object->AddComponent<UIPopup>();
            platform::GameObject& frame = engine.object("Frame", &object->transform());
            frame.transform().setLocalScale({1, 1, 1});
            popup._scaleTs = frame.AddComponent<platform::RectTransform>();
        }
        engine.step();
    }

    UIPopup& popup(int i) { return *popupObjects[i]->GetComponent<UIPopup>(); }
    int openPopups() {
        int open = 0;
        // Reads the object's own flag. A popup that is still scaling out counts as open until it
        // is switched off, so step the engine past the animation before asking.
        for (platform::GameObject* object : popupObjects) open += object->activeSelf() ? 1 : 0;
        return open;
    }

    // At 60 frames a second, stepSeconds(0.5) runs 30 frames. The pointers below are borrowed from
    // objects made in this engine.
    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
    UIRoot* root = nullptr;
    platform::GameObject* quit = nullptr;
    UIRootTopBar* bar = nullptr;
    UIRootLobby* lobby = nullptr;
    platform::GameObject* popupObjects[2] = {};
};

TEST_F(MGLayerTest, TheBackKeyActsOnTheFirstStateThatMatches) {
    struct Case {
        const char* name;
        eGameStatus stat;
        eNowGameMode mode;
        // How many popups are opened, the last one on top. topBackKey says whether that top one
        // answers the key.
        int popups;
        bool topBackKey;
        Lobby lobbyState;
        bool subShown;
        bool moreOpen;
        bool barShown;
        int presses;
        // what the presses leave
        bool quitShown;
        int openAfter;
        // Also decides the expected time scale: 0 when paused, otherwise the speed of 3 set before
        // the presses.
        eGameStatus statAfter;
        bool moreOpenAfter;
        bool subShownAfter;
    };
    using S = eGameStatus;
    using M = eNowGameMode;
    // Rows set up more than one state that could answer, to pin down the order. In the row whose
    // top popup ignores the key, the popup beneath and the more menu could both close, yet both
    // stay open.
    const Case cases[] = {
        {"loading with a popup", S::Lodding, M::GateLobby, 1, true, Lobby::FrameOpen, false, false, true, 1,
         false, 1, S::Lodding, false, false},
        {"tutorial with a popup", S::Tutorial, M::GateLobby, 1, true, Lobby::FrameOpen, false, false, true, 1,
         true, 1, S::Tutorial, false, false},
        {"tutorial, twice", S::Tutorial, M::GateLobby, 1, true, Lobby::FrameOpen, false, false, true, 2,
         false, 1, S::Tutorial, false, false},
        {"the top closes, the one beneath stays", S::Playing, M::GateLobby, 2, true, Lobby::FrameOpen, false,
         false, true, 1, false, 1, S::Playing, false, false},
        {"a second press during the scale-out closes the one beneath", S::Playing, M::GateLobby, 2, true,
         Lobby::FrameOpen, false, false, true, 2, false, 0, S::Playing, false, false},
        {"a top that ignores the key: nothing at all", S::Playing, M::BattleGround, 2, false,
         Lobby::FrameOpen, false, true, true, 1, false, 2, S::Playing, true, false},
        {"more menu and lobby sub popup close together", S::Playing, M::GateLobby, 0, true, Lobby::FrameOpen,
         true, true, true, 1, false, 0, S::Playing, false, false},
        {"battle: paused", S::Playing, M::BattleGround, 0, true, Lobby::None, false, false, true, 1, false, 0,
         S::Paused, false, false},
        {"battle: paused, then resumed", S::Playing, M::BattleGround, 0, true, Lobby::None, false, false,
         true, 2, false, 0, S::Playing, false, false},
        {"battle over, bar hidden: nothing", S::Playing, M::BattleGround, 0, true, Lobby::None, false, false,
         false, 1, false, 0, S::Playing, false, false},
        {"battle over, bar hidden, paused from the background: resumed", S::Paused, M::BattleGround, 0, true,
         Lobby::None, false, false, false, 1, false, 0, S::Playing, false, false},
        {"no lobby: quit popup", S::Playing, M::GateLobby, 0, true, Lobby::None, false, false, true, 1, true,
         0, S::Playing, false, false},
        {"no lobby, twice: quit popup hidden again", S::Playing, M::GateLobby, 0, true, Lobby::None, false,
         false, true, 2, false, 0, S::Playing, false, false},
        {"main frame hidden: quit popup", S::Playing, M::GateLobby, 0, true, Lobby::FrameHidden, false, false,
         true, 1, true, 0, S::Playing, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer list belongs to a shared instance and outlives a case: the loading row, for
        // one, leaves its popup open. Uncleared, it would take the next row's press.
        MGLayer::instance().ClearLayerList();
        for (platform::GameObject* object : popupObjects) object->SetActive(false);
        quit->SetActive(false);
        bar->gameObject().SetActive(c.barShown);
        // An open more menu is both opaque and interactable, so the two are set together.
        bar->_cg->alpha = c.moreOpen ? 1.0f : 0.0f;
        bar->_cg->setInteractable(c.moreOpen);
        lobby->subPopupObj->SetActive(c.subShown);
        lobby->bMainFrameHide = c.lobbyState == Lobby::FrameHidden;
        GameSceneClass::_gLobbyUiRoot = c.lobbyState == Lobby::None ? nullptr : lobby;
        Global::_gameStat = c.stat;
        Global::_nowGameMode = c.mode;
        // A speed other than 1 shows that resuming brings back the player's speed and not the
        // normal one.
        PlaySpeedChanger::Set(3.0f);
        for (int i = 0; i < c.popups; ++i) {
            // Popups below the top always answer the key. With two popups and topBackKey false,
            // popup 0 gets true and popup 1 false, so a press that fell through to the one beneath
            // would show.
            popup(i)._backKey = i + 1 < c.popups || c.topBackKey;
            // The order of activation is the order of the layers: the popup switched on last is
            // the top.
            popupObjects[i]->SetActive(true);
        }
        // Gives the popups half a second to finish opening before the first press.
        engine.stepSeconds(0.5);

        // No frame runs between two presses, so the second arrives while the first popup is still
        // scaling out. It must find the one beneath on top already, or that one would stay open.
        for (int i = 0; i < c.presses; ++i) MGLayer::instance().TopLayerClose();
        engine.stepSeconds(0.5);

        EXPECT_EQ(quit->activeSelf(), c.quitShown);
        EXPECT_EQ(openPopups(), c.openAfter);
        EXPECT_EQ(Global::_gameStat, c.statAfter);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.statAfter == S::Paused ? 0.0f : 3.0f);
        EXPECT_EQ(bar->_cg->alpha == 1.0f, c.moreOpenAfter);
        EXPECT_EQ(lobby->subPopupObj->activeSelf(), c.subShownAfter);
    }
}

TEST_F(MGLayerTest, AnOpenMainFrameSlidesOutAndThenTheQuitPopupComes) {
    // Shown on enabling: the frame at its open place with the catcher behind it.
    EXPECT_FALSE(lobby->bMainFrameHide);
    // The open frame stands at -500 and the hidden one at 0, the value expected after the slide.
    EXPECT_FLOAT_EQ(lobby->mainFrmTrm->anchoredPosition().x, -500.0f);
    EXPECT_TRUE(lobby->popupCloseScreenObj->activeSelf());
    // A shown sub popup would take the press before the main frame does.
    lobby->subPopupObj->SetActive(false);
    Global::_gameStat = eGameStatus::Playing;
    Global::_nowGameMode = eNowGameMode::GateLobby;
    MGLayer::instance().TopLayerClose();
    // Twelve frames, enough for the slide to reach its end, since the position below is compared
    // with its final value.
    engine.stepSeconds(0.2);
    EXPECT_TRUE(lobby->bMainFrameHide);
    EXPECT_FLOAT_EQ(lobby->mainFrmTrm->anchoredPosition().x, 0.0f);
    EXPECT_FALSE(lobby->popupCloseScreenObj->activeSelf());
    // One press does one thing: the press that hid the frame must not bring up the quit popup too.
    EXPECT_FALSE(quit->activeSelf());
    MGLayer::instance().TopLayerClose();
    // Checked without a step, as the popup is switched on within the press itself.
    EXPECT_TRUE(quit->activeSelf());
}

TEST_F(MGLayerTest, ADestroyedPopupIsDroppedBeforeTheTopIsRead) {
    Global::_gameStat = eGameStatus::Playing;
    Global::_nowGameMode = eNowGameMode::GateLobby;
    popupObjects[0]->SetActive(true);
    popupObjects[1]->SetActive(true);
    // Popup 1 was opened last and so is the top when it is destroyed. The step lets the removal
    // happen before the key is pressed.
    platform::Destroy(*popupObjects[1]);
    engine.step();
    MGLayer::instance().TopLayerClose();
    engine.stepSeconds(0.3);
    // Had the press been spent on the destroyed popup, this one would still be open. The empty
    // list below shows that neither left an entry behind.
    EXPECT_FALSE(popupObjects[0]->activeSelf());
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
}

}  // namespace
