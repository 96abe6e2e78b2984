/*
 * Plays the lobby's top bar through UiDriver: widgets are pressed by path, engine time passes,
 * then the shown state or text is read. SetUp boots the game to the lobby, so each test starts
 * there with a driver on the running engine. Popups are also checked through the layer stack and
 * the GameSceneClass references, which show what survives a return to the lobby. The last test
 * compares a rendered frame with a stored picture.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIEnergyPopup.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/UIRootLoading.h"
#include "core/registry/GameSceneClass.h"
#include "lobby/MGLayer.h"
#include "platform/ui/Display.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/GoldenPicture.h"
#include "tests/game/UiPressed.h"
#include "tests/game/boot/BootFixture.h"

namespace {

// Built from the source directory macro, so the picture is found whatever the working directory
// is.
const std::filesystem::path kGolden =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/game/boot/data/golden_topbar.png";
const std::string kBar = "UIRoot/UISubTopBars/";
const std::string kRefill = "UIRoot/UIEnergyPopup/";

// The booted lobby driven as a player would: the refill popup from the stamina counter, the more menu.
class TopBarDrive : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(stepToLobby());
        engine.stepSeconds(1.0);
    }

    bool refillShown() const { return driver.isShown(kRefill + "Frame"); }
    // Presses the counter, gives the popup half a second and then requires it to be shown, so a
    // test can reopen it after each way of closing.
    void openRefill() {
        ASSERT_TRUE(pressed(driver.press(kBar + "Stamina")));
        engine.stepSeconds(0.5);
        ASSERT_TRUE(refillShown());
    }

    // Declared in the derived class, so it is constructed after the base's engine and destroyed
    // before it.
    platform::UiDriver driver{engine.core()};
};

TEST_F(TopBarDrive, TheRefillPopupOpensFromTheStaminaCounterAndClosesEveryWay) {
    openRefill();
    EXPECT_EQ(driver.text(kRefill + "Frame/Count"), driver.text(kBar + "Stamina/Count"));
    EXPECT_EQ(driver.text(kRefill + "Frame/Pack0/Desc"), "X30");
    ASSERT_TRUE(pressed(driver.press(kRefill + "Frame/CloseButton")));
    engine.stepSeconds(0.3);
    EXPECT_FALSE(refillShown());

    openRefill();
    // The second way to close: a plain press and release at a point, with no widget named.
    driver.pointerDown({8, 8});
    driver.pointerUp({8, 8});
    engine.stepSeconds(0.3);
    EXPECT_FALSE(refillShown());

    openRefill();
    driver.pressBack();
    engine.stepSeconds(0.3);
    EXPECT_FALSE(refillShown());
    // Checked after all three ways, so none of them may leave a popup on the layer stack.
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
}

TEST_F(TopBarDrive, AfterALobbyReturnTheNewBarReusesTheRefillPopup) {
    openRefill();
    const platform::Ref<UIEnergyPopup> first = GameSceneClass::_gUIEnergyPopup;
    ASSERT_TRUE(pressed(driver.press(kRefill + "Frame/CloseButton")));
    const platform::Ref<UIRootTopBar> firstBar = GameSceneClass::_gTopBarUiRoot;
    MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
    // The loading screen is awaited first because stepUntil tests its condition before stepping:
    // waiting for the lobby alone could succeed at once on the old one.
    ASSERT_TRUE(stepUntil([] { return showing<UIRootLoading>(); }));
    ASSERT_TRUE(stepUntil([] { return showing<UIRootLobby>(); }));
    engine.stepSeconds(0.5);
    EXPECT_FALSE(firstBar);
    openRefill();
    // Testing first for life matters: two dead references would both give null and compare equal.
    EXPECT_TRUE(first && GameSceneClass::_gUIEnergyPopup.get() == first.get());
}

TEST_F(TopBarDrive, TheMoreMenuOpensAndTheBackKeyClosesIt) {
    EXPECT_FALSE(driver.isShown(kBar + "MoreMenu/RankButton"));
    ASSERT_TRUE(pressed(driver.press(kBar + "MoreButton")));
    engine.stepSeconds(0.5);
    EXPECT_TRUE(driver.isShown(kBar + "MoreMenu/RankButton"));
    EXPECT_EQ(driver.text(kBar + "MoreMenu/RankButton/Text"), "Ranking");
    driver.pressBack();
    engine.stepSeconds(0.5);
    EXPECT_FALSE(driver.isShown(kBar + "MoreMenu/RankButton"));
}

// The lobby opens with its main frame shown: the first press slides it away.
TEST_F(TopBarDrive, InTheLobbyTheBackKeyAsksToQuitAndAgainTakesTheQuestionBack) {
    driver.pressBack();
    engine.step(2);
    EXPECT_TRUE(GameSceneClass::_gLobbyUiRoot->bMainFrameHide);
    EXPECT_FALSE(driver.isShown("UIRoot/QuitPopup/Frame/YesButton"));
    driver.pressBack();
    engine.step(2);
    EXPECT_TRUE(driver.isShown("UIRoot/QuitPopup/Frame/YesButton"));
    EXPECT_EQ(driver.text("UIRoot/QuitPopup/Frame/Desc"), "Quit the game?");
    driver.pressBack();
    engine.step(2);
    EXPECT_FALSE(driver.isShown("UIRoot/QuitPopup"));
}

// Only the bar and the popup are drawn, so the picture changes with them alone.
TEST_F(TopBarDrive, TheTopBarWithTheRefillPopupMatchesItsPicture) {
    openRefill();
    engine.stepSeconds(0.5);
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    UIEnergyPopup* refill = GameSceneClass::_gUIEnergyPopup.get();
    ASSERT_TRUE(bar != nullptr && refill != nullptr);
    // The bar's parent has to stay active, so only its other children are switched off here, and
    // the loop after this one spares the parent itself.
    platform::Transform& root = bar->transform().parent()->gameObject().transform();
    for (int i = 0; i < root.childCount(); ++i) {
        platform::GameObject& child = root.GetChild(i)->gameObject();
        if (&child != &bar->gameObject() && &child != &refill->gameObject()) child.SetActive(false);
    }
    for (platform::GameObject* object : engine.core().roots())
        if (object != &root.gameObject()) object->SetActive(false);

    expectFrameMatchesGolden(engine.core(), kGolden);
}

}  // namespace
