/*
 * Drives the interface through UiDriver as a player would: it presses and types by object path,
 * then reads back what is shown. The press test builds a popup over a lobby button, lets a case
 * from the table spoil the scene, and compares the driver's stated reason word for word as well as
 * the clicks that got through. The second test covers typing and the reading calls.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

// A popup with a close button, over a lobby button; each case spoils the press in one way.
struct Obstacle {
    const char* name;
    // Runs after the scene is built and before the press. It is a plain function pointer, so the
    // lambdas in the table can't capture anything.
    void (*spoil)(UiFixture&);
    // A path may start partway down: "CloseButton" alone finds the object, while the reasons give
    // the full path from Canvas.
    const char* press;
    const char* why;  // empty: the press works
};

void PrintTo(const Obstacle& o, std::ostream* os) {
    *os << o.name;
}

// The path must exist, as the result is dereferenced unchecked.
GameObject& findIn(UiFixture& ui, const char* path) {
    return UiDriver(ui.engine.core()).find(path)->transform().gameObject();
}

// "covered" spoils nothing, because the popup's own full-screen image already lies over the lobby
// button. The expected reasons name the object at fault, which may be a parent of the one pressed.
const Obstacle kObstacles[] = {
    {"works", [](UiFixture&) {}, "Popup/Frame/CloseButton", ""},
    {"missing", [](UiFixture&) {}, "Popup/Frame/HelpButton", "no object \"Popup/Frame/HelpButton\""},
    {"inactiveParent", [](UiFixture& ui) { findIn(ui, "Popup/Frame").SetActive(false); }, "CloseButton",
     "Canvas/Popup/Frame/CloseButton is inactive: Canvas/Popup/Frame is switched off"},
    {"covered", [](UiFixture&) {}, "LobbyButton", "Canvas/LobbyButton is covered by Canvas/Popup"},
    {"notInteractable",
     [](UiFixture& ui) { findIn(ui, "CloseButton").GetComponent<Button>()->setInteractable(false); },
     "CloseButton", "Canvas/Popup/Frame/CloseButton is not interactable"},
    {"groupNotInteractable",
     [](UiFixture& ui) { findIn(ui, "Popup/Frame").AddComponent<CanvasGroup>().setInteractable(false); },
     "CloseButton",
     "Canvas/Popup/Frame/CloseButton is not interactable: the CanvasGroup on Canvas/Popup/Frame says so"},
    {"groupPassesThrough",
     [](UiFixture& ui) { findIn(ui, "Popup").AddComponent<CanvasGroup>().blocksRaycasts = false; },
     "CloseButton",
     "presses pass through Canvas/Popup/Frame/CloseButton: the CanvasGroup on Canvas/Popup does not block "
     "raycasts"},
};

class UiDriverPressTest : public ::testing::TestWithParam<Obstacle> {};

TEST_P(UiDriverPressTest, PressesLikeAFingerAndSaysWhyNothingHappened) {
    UiFixture ui;
    int lobby = 0, close = 0;
    // Made before the popup, so it is drawn beneath it. At 400 to the right it is also clear of
    // the frame, which ends at 200, so what covers it is the popup itself.
    ui.imageBox("LobbyButton", {400, 0}, {100, 100}).AddComponent<Button>().onClick.AddListener([&] {
        ++lobby;
    });
    GameObject& popup = ui.node("Popup");
    popup.AddComponent<Image>().color = Color::clear();
    GameObject& frame = ui.imageBox("Frame", {}, {400, 300}, &popup);
    ui.imageBox("CloseButton", {150, 100}, {60, 60}, &frame).AddComponent<Button>().onClick.AddListener([&] {
        ++close;
    });
    const Obstacle& c = GetParam();
    c.spoil(ui);

    UiResult r = UiDriver(ui.engine.core()).press(c.press);
    EXPECT_EQ(r.why, c.why);
    EXPECT_EQ(r.ok, std::string(c.why).empty());
    // A failed press must not click anything, so the count has to agree with the result.
    EXPECT_EQ(close, r.ok ? 1 : 0);
    EXPECT_EQ(lobby, 0);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UiDriverPressTest, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiDriverTest, ReadsWhatIsShownAndTypesIntoFields) {
    UiFixture ui;
    GameObject& title = ui.box("Title", {0, 200}, {400, 60});
    title.AddComponent<Text>().setText("<color=#FF0000>Wave</color> 12");
    GameObject& field = ui.imageBox("NameField", {}, {300, 60});
    auto& input = field.AddComponent<InputField>();
    input.characterLimit = 5;
    std::vector<std::string> changes;
    input.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    std::string ended;
    input.onEndEdit.AddListener([&](const std::string& s) { ended = s; });

    UiDriver driver(ui.engine.core());
    EXPECT_EQ(driver.text("Title"), "Wave 12");
    // Typing succeeds even though the limit of 5 cuts the 7 characters short.
    ASSERT_TRUE(driver.type("NameField", "Hero<b>"));
    EXPECT_EQ(input.text(), "Hero<");
    // One change for each character accepted; the two past the limit raise none.
    EXPECT_EQ(changes, (std::vector<std::string>{"H", "He", "Her", "Hero", "Hero<"}));
    EXPECT_EQ(ended, "Hero<");
    // A field gives back its text as typed, with the "<" kept, while the title above is read
    // without its tags.
    EXPECT_EQ(driver.text("NameField"), "Hero<");

    EXPECT_TRUE(driver.isShown("Title"));
    // The object stays active; zero alpha alone is enough to count as not shown.
    title.AddComponent<CanvasGroup>().alpha = 0;
    EXPECT_FALSE(driver.isShown("Title"));
    field.SetActive(false);
    EXPECT_FALSE(driver.isShown("NameField"));
    // The colour can still be read while the field is switched off.
    EXPECT_EQ(driver.color("NameField"), Color::white());
    // A path that matches nothing gives an empty result.
    EXPECT_FALSE(driver.sprite("Nowhere"));
}

}  // namespace
