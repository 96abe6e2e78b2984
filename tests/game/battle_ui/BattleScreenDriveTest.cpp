#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/MGStage.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/GameTypes.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/GoldenPicture.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/BattleScreenFixture.h"
#include "tests/game/battle_ui/TopBarFixture.h"

namespace {

const std::string kScreen = "Canvas/UIRootGame/";
const std::filesystem::path kGoldenDir =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/game/battle_ui/data";
const std::string kBar = "Canvas/UISubTopBars/";

// A fixture battle played through the battle screen and the top bar as a finger would: the wave
// runs, both switches are past their milestones, and the scene manager stands in as a battle.
class BattleScreenDrive : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        flow.scene = eSceneName::Game;
        GameSceneClass::_gSceneFlow = &flow;
        UserData::_myWaveData._myBestWaveIdx = 40;
        openScreen();
        bar = platform::Instantiate(*platform::Resources::Load<platform::Template>("Prefabs/UI/UISubTopBars"),
                                    &canvas->transform(), false)
                  .GetComponent<UIRootTopBar>();
        bar->initTopBarGameStart();
        startWave(*GameSceneClass::_gMGGame);
        setWp(5);
    }
    void TearDown() override {
        GameSceneClass::_gSceneFlow = nullptr;
        BattleScreenFixture::TearDown();
    }

    // Hides everything but the object and its parents, so that a picture changes with it alone.
    void showOnly(platform::GameObject& kept) {
        for (platform::Transform* t = &kept.transform(); t->parent() != nullptr; t = t->parent()) {
            platform::Transform& parent = *t->parent();
            for (int i = 0; i < parent.childCount(); ++i)
                if (parent.GetChild(i) != t) parent.GetChild(i)->gameObject().SetActive(false);
        }
        platform::GameObject& root = kept.transform().root().gameObject();
        for (platform::GameObject* object : engine.core().roots())
            if (object != &root) object->SetActive(false);
    }

    FixedSceneFlow flow;
    UIRootTopBar* bar = nullptr;
    platform::UiDriver driver{engine.core()};
};

TEST_F(BattleScreenDrive, AHeroSkillTheSpeedThePauseAndTheAutomaticBattleByFinger) {
    ASSERT_TRUE(runUntil([&] { return button(0)._myStat == eHeroBtnState::SkillAble; }, 1));
    const float wp = GamePlayData::_wpDic[eTeam::Team1];
    ASSERT_TRUE(pressed(driver.press(kScreen + "HeroSlot/Paladin")));
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], wp - 3);
    EXPECT_EQ(button(0)._myStat, eHeroBtnState::DuringSkill);
    ASSERT_TRUE(runUntil([&] { return button(0)._myStat == eHeroBtnState::SkillCooling; }, 2));

    ASSERT_TRUE(pressed(driver.press(kScreen + "Speed/Button")));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.5f);
    EXPECT_EQ(driver.text(kScreen + "Speed/Button/Label"), "X1");

    ASSERT_TRUE(pressed(driver.press(kBar + "PauseButton")));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
    engine.step(2);
    ASSERT_TRUE(pressed(driver.press(kBar + "PausePopup/Frame/ResumeButton")));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.5f);
    EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);

    ASSERT_TRUE(pressed(driver.press(kScreen + "AutoBattle/Button")));
    EXPECT_EQ(UserData::_autoBattleOnOff, 1);
    EXPECT_EQ(driver.sprite(kScreen + "AutoBattle/Button"), "Btn_Orange");
}

}  // namespace

namespace {

// The Paladin cooling down after its skill, the Archer ready for its own.
TEST_F(BattleScreenDrive, TwoHeroButtonsInDifferentStatesMatchTheirPicture) {
    ASSERT_TRUE(runUntil([&] { return button(0)._myStat == eHeroBtnState::SkillAble; }, 1));
    ASSERT_TRUE(pressed(driver.press(kScreen + "HeroSlot/Paladin")));
    ASSERT_TRUE(runUntil([&] { return button(0)._myStat == eHeroBtnState::SkillCooling; }, 2));
    stepSeconds(0.5);
    ASSERT_EQ(button(0)._myStat, eHeroBtnState::SkillCooling);
    ASSERT_EQ(button(1)._myStat, eHeroBtnState::SkillAble);
    showOnly(*driver.find(kScreen + "HeroSlot"));
    step();
    expectFrameMatchesGolden(engine.core(), kGoldenDir / "golden_hero_buttons.png");
}

// The fixture's wave has no monster: it ends as a loss, and the panel shows the defeat at wave 37 with
// the endless offset 30.
TEST_F(BattleScreenDrive, TheResultPanelMatchesItsPicture) {
    UserData::_myWaveData.idx = 37;
    ASSERT_TRUE(runUntil([&] { return driver.isShown(kScreen + "ResultPanel"); }, 5));
    stepSeconds(0.5);
    showOnly(*driver.find(kScreen + "ResultPanel"));
    step();
    expectFrameMatchesGolden(engine.core(), kGoldenDir / "golden_result_panel.png");
}

}  // namespace
