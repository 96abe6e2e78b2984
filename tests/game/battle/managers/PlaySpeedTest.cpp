/*
 * Drives the play speed and the pause toggle on a headless engine and checks what they leave
 * behind. Set puts a speed into the time scale and the speeds list; lastSpeed reads it back even
 * while the time scale is 0, and setGameStatus resumes at that speed. The list and the game status
 * are static, so the first test's opening check needs a start where no speed has been set.
 */
#include "battle/managers/PlaySpeedChanger.h"

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Time;

TEST(PlaySpeedChanger, RemembersTheSpeedAcrossAPause) {
    platform::HeadlessEngine engine;
    EXPECT_FLOAT_EQ(PlaySpeedChanger::lastSpeed(), 0.0f);
    Time::setTimeScale(1.5f);
    PlaySpeedChanger::Set(2);
    EXPECT_EQ(PlaySpeedChanger::speeds, std::vector<float>{2.0f});
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);

    Time::setTimeScale(0);
    EXPECT_FLOAT_EQ(PlaySpeedChanger::lastSpeed(), 2.0f);
    PlaySpeedChanger::Set(PlaySpeedChanger::lastSpeed());
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);

    // Init keeps the remembered speed: the list still holds a single 2, even though the same speed
    // was set twice.
    PlaySpeedChanger::Init();
    EXPECT_EQ(PlaySpeedChanger::speeds, std::vector<float>{2.0f});
}

TEST(UIRootTopBar, ThePauseToggleStopsTimeAndRestoresTheSpeed) {
    struct Case {
        eGameStatus before;
        eGameStatus after;
        float timeScale;
        bool panelShown;
    };
    // Only Playing pauses; the other rows resume at 3. The Playing row comes first, so the Paused
    // row starts from a time scale of 0 and has a speed to restore.
    const Case cases[] = {
        {eGameStatus::Playing, eGameStatus::Paused, 0.0f, true},
        {eGameStatus::Paused, eGameStatus::Playing, 3.0f, false},
        {eGameStatus::None, eGameStatus::Playing, 3.0f, false},
        {eGameStatus::Lodding, eGameStatus::Playing, 3.0f, false},
    };
    platform::HeadlessEngine engine;
    Environments::_screenHalf = {-2400, 0};
    platform::GameObject& object = engine.object("UISubTopBars");
    // The bar is added and given its panel while the object is off, so activation finds the panel
    // in place.
    object.SetActive(false);
    platform::GameObject& panel = engine.object("PausePopup", &object.transform());
    auto& rect = panel.AddComponent<platform::RectTransform>();
    UIRootTopBar& bar = object.AddComponent<UIRootTopBar>();
    bar._pausePopupObj = panel;
    object.SetActive(true);
    EXPECT_EQ(GameSceneClass::_gTopBarUiRoot.get(), &bar);
    EXPECT_EQ(rect.offsetMin(), Environments::_screenHalf);

    PlaySpeedChanger::Set(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Global::_gameStat = c.before;
        bar.setGameStatus();
        EXPECT_EQ(Global::_gameStat, c.after);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
        EXPECT_EQ(panel.activeSelf(), c.panelShown);
        const platform::Vector2 offset = c.panelShown ? platform::Vector2{0, 0} : Environments::_screenHalf;
        EXPECT_EQ(rect.offsetMin(), offset);
        EXPECT_EQ(rect.offsetMax(), offset);
    }
    EXPECT_FLOAT_EQ(PlaySpeedChanger::lastSpeed(), 3.0f);
}

}  // namespace
