/*
 * Drives a lobby popup on a headless engine with stepped time and checks three things together:
 * its place on the layer stack, its scale tween and whether its object is active. The first
 * fixture builds a bare popup and leaves it inactive, so each test triggers the first showing
 * itself. The second adds a screen with real hit areas and opens the popup before each test, so
 * those tests start from a finished scale-in. Time passes only through stepSeconds, so a check
 * right after a call sees the state before any tween has moved.
 */
#include <gtest/gtest.h>

#include "lobby/LobbyTypes.h"
#include "lobby/MGLayer.h"
#include "lobby/UIPopup.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class UIPopupTest : public testing::Test {
protected:
    // The object is switched off before the popup is added, and the panel is assigned while it is
    // off. The first SetActive(true) in a test therefore finds _scaleTs ready.
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        LobbyTypes::registerAll();
        platform::GameObject& object = engine.object("Popup");
        object.SetActive(false);
        popup = &object.AddComponent<UIPopup>();
        platform::GameObject& frame = engine.object("Frame", &object.transform());
        // Scale 1 is the resting scale that the scale-in ends at and that hiding must restore.
        frame.transform().setLocalScale({1, 1, 1});
        popup->_scaleTs = &frame.AddComponent<platform::RectTransform>();
    }

    platform::HeadlessEngine engine;
    UIPopup* popup = nullptr;
};

TEST_F(UIPopupTest, ShownItIsOnTheStackAndScalesInClosedItLeavesTheStackAndHidesAfterScalingOut) {
    popup->gameObject().SetActive(true);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);
    // No time has passed yet, so the scale-in has put the panel at 0 during activation itself.
    EXPECT_EQ(popup->_scaleTs->localScale().x, 0.0f);
    // At 0.15 s the panel is at its overshoot of 1.1; the further 0.3 s, 0.45 s in total, lets it
    // settle at 1.
    engine.stepSeconds(0.15);
    EXPECT_NEAR(popup->_scaleTs->localScale().x, 1.1f, 1e-4);
    engine.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);

    popup->OnClose();
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());  // already off while it scales out
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The object must stay active while it scales out, since it is hidden only when that ends,
    // within 0.2 s.
    engine.stepSeconds(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);  // back at its resting scale
}

TEST_F(UIPopupTest, HiddenFromOutsideItLeavesTheStackAndTheStackForgetsWithoutClosing) {
    popup->gameObject().SetActive(true);
    popup->gameObject().SetActive(false);
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
    popup->gameObject().SetActive(true);
    // Activating an active object changes nothing, so the stack must still hold one entry and not
    // two.
    popup->gameObject().SetActive(true);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);
    // Clearing drops the stack's entries without calling back into the popups, so this one stays
    // on screen.
    MGLayer::instance().ClearLayerList();
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

}  // namespace

namespace {

using platform::Vector2;

// A popup as its templates make it: a full-screen catcher on its own object, a 400 x 300 panel in
// the middle of a 1280 x 720 screen and a side tab at its right.
class UIPopupPressTest : public testing::Test {
protected:
    void SetUp() override {
        platform::PlatformRuntime::install(ui.engine.core());
        LobbyTypes::registerAll();
        platform::GameObject& object = ui.node("Popup");
        object.AddComponent<platform::Image>().color = platform::Color::clear();
        object.SetActive(false);
        popup = &object.AddComponent<UIPopup>();
        // Centred on the screen, the panel spans x 440 to 840 and y 210 to 510. The tab's centre
        // is at x 900, so it spans x 860 to 940 and y 320 to 400, clear of the panel.
        popup->_scaleTs =
            platform::testing::UiFixture::rect(ui.imageBox("Frame", {0, 0}, {400, 300}, &object));
        popup->_sideTouchRT = {
            platform::testing::UiFixture::rect(ui.imageBox("Tab", {260, 0}, {80, 80}, &object))};
        object.SetActive(true);
        ui.engine.stepSeconds(0.5);
    }

    platform::testing::UiFixture ui;
    UIPopup* popup = nullptr;
};

TEST_F(UIPopupPressTest, OnlyAPressOutsideThePanelAndTheSideAreasCloses) {
    struct Case {
        const char* name;
        Vector2 at;
        bool outSideClose;
        bool closes;
    };
    const Case cases[] = {
        {"outside", {100, 100}, true, true},
        {"inside the panel", {640, 360}, true, false},
        {"inside the side tab", {900, 360}, true, false},
        {"outside, outside presses off", {100, 100}, false, false},
    };
    platform::UiDriver driver(ui.engine.core());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopens the popup after a case that closed it and does nothing after one that left it
        // open. The wait brings the panel to full size before the press.
        popup->gameObject().SetActive(true);
        ui.engine.stepSeconds(0.5);
        popup->_outSideClose = c.outSideClose;
        driver.pointerDown(c.at);
        driver.pointerUp(c.at);
        ui.engine.stepSeconds(0.3);
        EXPECT_EQ(!popup->gameObject().activeSelf(), c.closes);
    }
}

// With _ani set, neither call is followed by a time step: closing hides at once, and showing
// leaves the panel at 1 where the tween would start it at 0.
TEST_F(UIPopupPressTest, ASelfAnimatingPopupHidesAtOnceAndShowsAtItsRestingScale) {
    popup->_ani = 1;
    popup->OnClose();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    popup->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);
}

TEST_F(UIPopupPressTest, ClosedDuringItsScaleInItEndsHiddenAtItsRestingScale) {
    // SetUp left the popup open, so it is closed first to get a fresh scale-in to interrupt.
    popup->OnClose();
    ui.engine.stepSeconds(0.3);
    popup->gameObject().SetActive(true);
    ui.engine.stepSeconds(0.1);  // within the overshoot
    popup->OnClose();
    ui.engine.stepSeconds(0.12);
    EXPECT_LT(popup->_scaleTs->localScale().x, 0.5f) << "the scale-in must not fight the scale-out";
    ui.engine.stepSeconds(0.4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);
    // Opening once more shows that the interrupted tween did not leave a wrong resting scale
    // behind.
    popup->gameObject().SetActive(true);
    ui.engine.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);
}

TEST_F(UIPopupPressTest, APopupWithoutAPanelOpensAndClosesUntweened) {
    // The close runs to its end before the panel is taken away, so no tween is still using it.
    popup->OnClose();
    ui.engine.stepSeconds(0.3);
    popup->_scaleTs = nullptr;
    popup->_sideTouchRT.clear();
    popup->gameObject().SetActive(true);
    popup->OnClose();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
