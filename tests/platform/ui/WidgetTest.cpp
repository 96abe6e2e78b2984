/*
 * Tests buttons, toggle groups, sliders and scroll views as a game would use them. The widgets are
 * built in code on a UiFixture canvas, acted on through their own methods or through UiDriver, and
 * judged by their state and by what their listeners recorded. The default screen of 1280 x 720
 * equals the canvas's reference resolution, so one pixel is one reference unit and positions and
 * drag distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A panel whose buttons share one handler and are told apart by name.
class Panel : public Component {
public:
    // Registers the handler under the text that the MethodCall in the button test looks up; the
    // two strings have to agree.
    static void describe(TypeBuilder<Panel>& t) { t.method("OnClickButton", &Panel::OnClickButton); }
    std::vector<std::string> pressed;
    void OnClickButton(GameObject* button) { pressed.push_back(button->name()); }
};

TEST(ButtonTest, TemplateListenersSurviveRemovingTheCodeListeners) {
    UiFixture ui;
    auto& panel = ui.node("Panel").AddComponent<Panel>();
    GameObject& yes = ui.imageBox("YesButton", {-100, 0}, {100, 50}, &panel.gameObject());
    GameObject& no = ui.imageBox("NoButton", {100, 0}, {100, 50}, &panel.gameObject());
    std::vector<std::string> code;
    for (GameObject* g : {&yes, &no}) {
        auto& b = g->AddComponent<Button>();
        // Persistent calls stand in a list of their own, which RemoveAllListeners leaves alone.
        // The button itself goes along as the argument, so the shared handler can tell which one
        // was pressed.
        b.onClick.persistent.push_back(
            MethodCall(Ref<Component>(panel), "OnClickButton", Ref<GameObject>(*g)));
        // `g` is captured by value because the loop variable is gone by the time a click runs.
        b.onClick.AddListener([&code, g] { code.push_back(g->name()); });
    }
    // Only YesButton loses its code listener, so its press reaches the panel alone, while
    // NoButton's press reaches both lists.
    yes.GetComponent<Button>()->onClick.RemoveAllListeners();
    UiDriver driver(ui.engine.core());
    EXPECT_TRUE(driver.press("YesButton"));
    EXPECT_TRUE(driver.press("Panel/NoButton"));
    EXPECT_EQ(panel.pressed, (std::vector<std::string>{"YesButton", "NoButton"}));
    EXPECT_EQ(code, (std::vector<std::string>{"NoButton"}));

    // A programmatic click honours interactable like a finger.
    no.GetComponent<Button>()->setInteractable(false);
    EXPECT_FALSE(no.GetComponent<Button>()->Press());
    EXPECT_EQ(panel.pressed.size(), 2u);
}

TEST(ButtonTest, AListenerMayReplaceTheListenersWhileTheClickRuns) {
    UiFixture ui;
    auto& button = ui.imageBox("Close", {}, {100, 50}).AddComponent<Button>();
    std::vector<int> calls;
    // The first press runs 1 and still runs 3, though 3 is removed during that click, and does not
    // run the newly added 2. The second press finds only 2, which gives 1, 3, 2.
    button.onClick.AddListener([&] {
        calls.push_back(1);
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls.push_back(2); });
    });
    button.onClick.AddListener([&] { calls.push_back(3); });
    button.Press();
    button.Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 2}));
}

class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& tabs = ui.node("Tabs");
        group = &tabs.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Tabs 100 wide at steps of 120 leave gaps of 20, so a press on one cannot land on its
            // neighbour.
            auto& t = ui.imageBox("Tab" + std::to_string(i), {i * 120.0f, 0}, {100, 50}, &tabs)
                          .AddComponent<Toggle>();
            t.setGroup(Ref<ToggleGroup>(*group));
            // The listeners go on before the first step, so the group's own switching on of tab 0
            // is logged as "0+".
            t.onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        ui.engine.step();  // the group starts and turns the first on
    }
    UiFixture ui;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, GroupKeepsExactlyOneOnAndReportsOnlyChanges) {
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
    changes.clear();
    UiDriver driver(ui.engine.core());
    driver.press("Tab2");
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    changes.clear();
    driver.press("Tab2");  // the only one on stays on, silently
    toggles[2]->setIsOn(true);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    driver.press("Tab2");
    EXPECT_EQ(changes, (std::vector<std::string>{"2-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(SliderTest, ValueIsClampedAndOnlyChangesAreReported) {
    UiFixture ui;
    GameObject& g = ui.imageBox("Volume", {}, {400, 40});
    GameObject& fill = ui.node("Fill", &g);
    auto& slider = g.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.fillRect = Ref<RectTransform>(UiFixture::rect(fill));
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // 3.4 becomes 3 and is reported, 3.0 changes nothing and is silent, and 42 is cut to the
    // maximum of 10.
    slider.setValue(3.4f);
    slider.setValue(3.0f);
    slider.setValue(42);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    // The fill's right anchor follows the normalized value, here 10 / 10.
    EXPECT_FLOAT_EQ(UiFixture::rect(fill).anchorMax().x, 1.0f);

    // Pressing a quarter of the way along sets a quarter of the range.
    UiDriver driver(ui.engine.core());
    // The slider is 400 wide around x = 640, so its left edge is at 440 and x = 540 lies 100 / 400
    // along it.
    driver.pointerDown({640 - 200 + 100, 360});
    driver.pointerUp({640 - 200 + 100, 360});
    EXPECT_FLOAT_EQ(slider.value(), 3);  // 2.5 rounds half to even
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);
}

TEST(ScrollRectTest, ClampedDragStopsAtTheEndsAndNormalizedPositionFollows) {
    UiFixture ui;
    GameObject& view = ui.imageBox("Scroll", {}, {300, 200});
    // Anchors and pivot at the top edge make y = 0 the top of the list. The content is 600 high in
    // a view of 200, so y can run from 0 to 400.
    GameObject& content = ui.node("Content", &view, {0, 1}, {1, 1});
    auto& contentRect = UiFixture::rect(content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, 600});
    contentRect.setAnchoredPosition({0, 0});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = Ref<RectTransform>(contentRect);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "starts at the top";

    UiDriver driver(ui.engine.core());
    EXPECT_TRUE(driver.drag("Scroll", {40, 200}));
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().x, 0) << "horizontal movement is off";
    // Position 1 is the top and 0 the bottom: 1 - 200 / 400 = 0.5.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    // 200 + 900 would be 1100; clamping stops the content at 400.
    driver.drag("Scroll", {0, 900});
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);

    scroll.setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition().y, 0);
}

}  // namespace
