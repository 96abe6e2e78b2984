#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A button two levels under an outer group, beside a locked panel whose group is not interactable.
struct GroupedButton {
    UiFixture ui;
    GameObject& outer = ui.box("Outer", {0, 0}, {600, 600});
    GameObject& panel = ui.box("Panel", {0, 0}, {400, 400}, &outer);
    GameObject& locked = ui.box("Locked", {0, 0}, {400, 400});
    GameObject& buttonObject = ui.imageBox("OkButton", {0, 0}, {200, 100}, &panel);
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    CanvasGroup& panelGroup = panel.AddComponent<CanvasGroup>();
    CanvasGroup& lockedGroup = locked.AddComponent<CanvasGroup>();
    Button& button = buttonObject.AddComponent<Button>();

    GroupedButton() { lockedGroup.setInteractable(false); }
    bool tintedDisabled() const { return buttonObject.GetComponent<Image>()->tint().a < 1; }
};

// The button remembers the groups above it between frames; every change above must still reach it,
// both when it is asked and in the tint it refreshes each frame.
TEST(SelectableTest, AChangeAboveAButtonReachesItOnTheNextAskAndTheNextTint) {
    struct Case {
        const char* name;
        std::function<void(GroupedButton&)> change;
        bool interactable;
    };
    const Case cases[] = {
        {"nothing changes", [](GroupedButton&) {}, true},
        {"the panel's group turns not interactable",
         [](GroupedButton& s) { s.panelGroup.setInteractable(false); }, false},
        {"a not interactable group is disabled",
         [](GroupedButton& s) {
             s.outerGroup.setInteractable(false);
             s.outerGroup.setEnabled(false);
         },
         true},
        {"the panel moves under the locked group",
         [](GroupedButton& s) { s.panel.transform().SetParent(&s.locked.transform()); }, false},
        {"the button itself moves under the locked group",
         [](GroupedButton& s) { s.buttonObject.transform().SetParent(&s.locked.transform()); }, false},
        {"a not interactable group is added to the button's own object",
         [](GroupedButton& s) { s.buttonObject.AddComponent<CanvasGroup>().setInteractable(false); }, false},
        {"the panel's not interactable group is destroyed",
         [](GroupedButton& s) {
             s.panelGroup.setInteractable(false);
             Destroy(&s.panelGroup);
         },
         true},
        {"the panel ignores the outer group that turned not interactable",
         [](GroupedButton& s) {
             s.outerGroup.setInteractable(false);
             s.panelGroup.setIgnoreParentGroups(true);
         },
         true},
        {"the outer group turns not interactable",
         [](GroupedButton& s) { s.outerGroup.setInteractable(false); }, false},
        // The button settles under the locked group before the group alone changes.
        {"the locked group above the button is disabled",
         [](GroupedButton& s) {
             s.buttonObject.transform().SetParent(&s.locked.transform());
             s.ui.engine.step();
             s.lockedGroup.setEnabled(false);
         },
         true},
        {"the disabled locked group above the button is enabled again",
         [](GroupedButton& s) {
             s.lockedGroup.setEnabled(false);
             s.buttonObject.transform().SetParent(&s.locked.transform());
             s.ui.engine.step();
             s.lockedGroup.setEnabled(true);
         },
         false},
        {"something else dims the button's tint",
         [](GroupedButton& s) {
             s.buttonObject.GetComponent<Image>()->setTint({1, 1, 1, 0.5f});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupedButton s;
        s.ui.engine.step();
        ASSERT_TRUE(s.button.IsInteractable());
        c.change(s);
        // Two frames: a destroyed group goes at the end of the first.
        s.ui.engine.step(2);
        EXPECT_EQ(s.button.IsInteractable(), c.interactable);
        EXPECT_EQ(s.tintedDisabled(), !c.interactable);
    }
}

// A button moved out from under a locked group and later back, and re-enabled in between, follows
// each move; a group made and destroyed elsewhere leaves it as it was.
TEST(SelectableTest, AButtonFollowsItsObjectBackAndForthAcrossGroups) {
    GroupedButton s;
    s.buttonObject.transform().SetParent(&s.locked.transform());
    s.ui.engine.step();
    EXPECT_FALSE(s.button.IsInteractable());
    EXPECT_TRUE(s.tintedDisabled());

    s.buttonObject.SetActive(false);
    s.buttonObject.transform().SetParent(&s.panel.transform());
    s.buttonObject.SetActive(true);
    EXPECT_FALSE(s.tintedDisabled()) << "enabling refreshes the tint from where the button is now";
    EXPECT_TRUE(s.button.IsInteractable());

    GameObject& elsewhere = s.ui.box("Elsewhere", {0, 0}, {10, 10});
    elsewhere.AddComponent<CanvasGroup>().setInteractable(false);
    Destroy(&elsewhere);
    s.ui.engine.step();
    EXPECT_TRUE(s.button.IsInteractable());

    s.buttonObject.transform().SetParent(&s.locked.transform());
    EXPECT_FALSE(s.button.IsInteractable());
}

// A graphic given to a button as its target after it settled takes its tint in the next frame.
TEST(SelectableTest, ANewTargetGraphicIsTintedInTheNextFrame) {
    GroupedButton s;
    s.buttonObject.transform().SetParent(&s.locked.transform());
    s.ui.engine.step();
    Image& badge = *s.ui.imageBox("Badge", {0, 0}, {10, 10}).GetComponent<Image>();
    s.button.setTargetGraphic(Ref<Graphic>(badge));
    s.ui.engine.step();
    EXPECT_LT(badge.tint().a, 1);
}

}  // namespace
