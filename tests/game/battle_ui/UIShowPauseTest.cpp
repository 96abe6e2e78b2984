/*
 * These tests open the pause popup through the top bar, then press its buttons by path or hand
 * objects straight to its click handler. A press travels from the UI driver to the popup and shows
 * in the game status, the time scale, the play count, the recorded scene changes and the logged
 * sounds. Each case pauses the game again, since a press on any of the three buttons ends the
 * pause.
 */
#include "battle_ui/UIShowPause.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/PlaySpeedChanger.h"

#include "core/saved/UserData.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/BattleHudFixture.h"

namespace {

class UIShowPauseTest : public BattleHudFixture {
protected:
    void SetUp() override {
        BattleHudFixture::SetUp();
        log().setOn(true);
        PlaySpeedChanger::Set(1.5f);
        bar = &makeTopBar();
        step();
    }
    UIRootTopBar* bar = nullptr;
    platform::UiDriver driver{engine.core()};
};

// Restart and Main menu are one: resume, the battle taken off the play count (never below 0) and
// the lobby through the loading scene; Resume only resumes. Each sounds one click.
TEST_F(UIShowPauseTest, EachNamedButtonResumesAndTheTwoLeavingButtonsGoToTheLobby) {
    struct Case {
        const char* button;
        int playCount;
        int playCountAfter;
        bool toLobby;
    };
    // Leaving lowers the play count by one, so 3 becomes 2, while 0 stays 0. Resuming keeps the
    // count and records no scene change.
    const Case cases[] = {{"ResumeButton", 3, 3, false},
                          {"RestartButton", 3, 2, true},
                          {"MainMenuButton", 3, 2, true},
                          {"RestartButton", 0, 0, true},
                          {"MainMenuButton", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.playCount);
        UserData::_myAutoBalData.playCount = c.playCount;
        flow.changes.clear();
        bar->btnClickPause();
        ASSERT_EQ(Global::_gameStat, eGameStatus::Paused);
        // Sounds are counted only after the popup is open, so the difference below belongs to the
        // button press alone.
        const int clicks = count("sound", "fx_click_02");
        ASSERT_TRUE(pressed(driver.press(std::string("UIRoot/UISubTopBars/PausePopup/Frame/") + c.button)));
        EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
        // This asks only that game time runs again; it does not compare the scale with the speed
        // of 1.5 from the setup.
        EXPECT_GT(platform::Time::timeScale(), 0.0f);
        EXPECT_FALSE(bar->_pausePopupObj->activeSelf());
        EXPECT_EQ(UserData::_myAutoBalData.playCount, c.playCountAfter);
        EXPECT_EQ(flow.changes,
                  c.toLobby ? std::vector<eSceneName>{eSceneName::Lobby} : std::vector<eSceneName>{});
        EXPECT_EQ(count("sound", "fx_click_02") - clicks, 1);
    }
}

TEST_F(UIShowPauseTest, AnObjectThatIsNoneOfItsButtonsDoesNothingAndMakesNoSound) {
    bar->btnClickPause();
    UIShowPause& pause = *bar->_pausePopupObj->GetComponent<UIShowPause>();
    ASSERT_EQ(pause._myButtons.size(), 3u);
    const int clicks = count("sound", "fx_click_02");
    // The title is a real object inside the popup and the second call passes no object at all.
    // Both must leave the game paused with no scene change.
    pause.btnClick(&bar->_pausePopupObj.get()->transform().Find("Frame/Title")->gameObject());
    pause.btnClick(nullptr);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Paused);
    EXPECT_TRUE(flow.changes.empty());
    EXPECT_EQ(count("sound", "fx_click_02"), clicks);
}

}  // namespace
