/*
 * Sends presses, moves and releases to the PointerRouter by screen position and checks which
 * components hear them, and in what order. Probes put on chosen objects write to one shared log,
 * so a test can compare the whole sequence across objects, or just its first entry when only the
 * winner matters. Draw order, canvas order, parents, groups and masks each decide the target in
 * some test. The later tests cover drags, which have a probe of their own, and the back key, which
 * goes through the UiDriver and is seen in frame updates.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

class RoutingTest : public ::testing::Test {
protected:
    // Makes an object a pointer handler that writes to the fixture's log. Returns the probe so
    // that a test can switch on extra entries such as exits.
    PointerProbe& probe(GameObject& g) {
        auto& p = g.AddComponent<PointerProbe>();
        p.log = &log;
        return p;
    }
    // Down and up at one point with no move between, so it can't turn into a drag.
    void tap(Vector2 at) {
        router().pointerDown(0, at);
        router().pointerUp(0, at);
    }
    PointerRouter& router() { return ui.engine.core().service<PointerRouter>(); }

    UiFixture ui;
    std::vector<std::string> log;
    // The middle of the fixture's 1280 x 720 screen, where a box at offset (0, 0) is centred.
    const Vector2 centre{640, 360};
};

TEST_F(RoutingTest, TopmostTargetInDrawOrderTakesThePress) {
    probe(ui.imageBox("Below", {0, 0}, {200, 200}));
    probe(ui.imageBox("Above", {0, 0}, {100, 100}));
    tap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"down Above", "up Above", "click Above"}));

    log.clear();
    // 80 to the side is past the small box's half width of 50 but within the large one's 100.
    tap(centre + Vector2{80, 0});  // outside the smaller box
    EXPECT_EQ(log, (std::vector<std::string>{"down Below", "up Below", "click Below"}));

    // Moving the smaller box first in sibling order puts it beneath.
    log.clear();
    UiFixture::rect(*ui.engine.core().roots()[0]->children()[1]).SetAsFirstSibling();
    tap(centre);
    EXPECT_EQ(log.front(), "down Below");
}

TEST_F(RoutingTest, HigherCanvasSortOrderWinsOverCreationOrder) {
    probe(ui.imageBox("OnFirstCanvas", {0, 0}, {100, 100}));
    GameObject& second = ui.engine.object("Second");
    second.AddComponent<RectTransform>();
    second.AddComponent<Canvas>();
    // Both canvases still have the order they were made with, so the later one is on top for the
    // first tap.
    probe(ui.imageBox("OnSecondCanvas", {0, 0}, {100, 100}, &second));
    tap(centre);
    EXPECT_EQ(log.front(), "down OnSecondCanvas");

    log.clear();
    ui.canvas->setSortingOrder(5);
    tap(centre);
    EXPECT_EQ(log.front(), "down OnFirstCanvas");
}

TEST_F(RoutingTest, PressBubblesToTheFirstHandlerUpTheParents) {
    GameObject& outer = ui.box("Outer", {0, 0}, {300, 300});
    probe(outer);
    GameObject& panel = ui.box("Panel", {0, 0}, {300, 300}, &outer);
    probe(panel);
    // The label has an image to be hit but no handler, so the press climbs to Panel. It stops
    // there: Outer has a probe too and logs nothing.
    GameObject& label = ui.imageBox("Label", {0, 0}, {50, 50}, &panel);
    (void)label;
    tap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"down Panel", "up Panel", "click Panel"}));
}

TEST_F(RoutingTest, ReleaseOverAnotherObjectIsNoClick) {
    probe(ui.imageBox("A", {-200, 0}, {100, 100})).logExit = true;
    probe(ui.imageBox("B", {200, 0}, {100, 100}));
    router().pointerDown(0, centre + Vector2{-200, 0});
    router().pointerUp(0, centre + Vector2{200, 0});
    // The release goes to the object that took the press, after the exit from it. B lies under the
    // pointer by then and hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"down A", "exit A", "up A"}));
}

struct Blocking {
    const char* name;
    bool inactive;
    bool groupBlocks;
    const char* expectedFirst;
};

void PrintTo(const Blocking& b, std::ostream* os) {
    *os << b.name;
}

// Takes the parameter interface rather than TestWithParam, so that it can build on RoutingTest's
// fixture and helpers.
class BlockingTest : public RoutingTest, public ::testing::WithParamInterface<Blocking> {};

TEST_P(BlockingTest, InactiveObjectsAndNonBlockingGroupsLetPressesThrough) {
    const Blocking& c = GetParam();
    probe(ui.imageBox("Back", {0, 0}, {400, 400}));
    GameObject& cover = ui.box("Cover", {0, 0}, {400, 400});
    probe(ui.imageBox("Front", {0, 0}, {400, 400}, &cover));
    // The group sits on the parent while the image is on its child, so the setting has to reach
    // downwards to let the press through to Back.
    cover.AddComponent<CanvasGroup>().blocksRaycasts = c.groupBlocks;
    if (c.inactive) cover.SetActive(false);
    tap(centre);
    EXPECT_EQ(log.front(), c.expectedFirst);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockingTest,
                         ::testing::Values(Blocking{"active", false, true, "down Front"},
                                           Blocking{"inactive", true, true, "down Back"},
                                           Blocking{"groupPassesThrough", false, false, "down Back"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, NonInteractableGroupStopsButtonsButStillTakesThePress) {
    probe(ui.imageBox("Back", {0, 0}, {400, 400}));
    GameObject& panel = ui.box("Panel", {0, 0}, {400, 400});
    GameObject& buttonObject = ui.imageBox("OkButton", {0, 0}, {200, 100}, &panel);
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    auto& group = panel.AddComponent<CanvasGroup>();
    group.setInteractable(false);
    tap(centre);
    EXPECT_EQ(clicks, 0);
    // Back has the only probe, so an empty log means that the press was swallowed rather than
    // passed down.
    EXPECT_TRUE(log.empty()) << "the disabled button still covers what is beneath it";
    group.setInteractable(true);
    tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, MaskedContentOutsideTheViewportTakesNoPress) {
    GameObject& view = ui.box("Viewport", {0, 0}, {200, 200});
    view.AddComponent<RectMask2D>();
    // The row spans 50 to 150 above the centre and the viewport ends at 100. The tap at 80 meets
    // the visible half; the one at 130 is inside the row's rectangle but cut off by the mask.
    probe(ui.imageBox("Row", {0, 100}, {200, 100}, &view));  // half inside the viewport
    probe(ui.imageBox("Back", {0, 0}, {800, 600}));
    // Back was made last and would cover the viewport; as first sibling it lies beneath.
    UiFixture::rect(*ui.engine.core().roots()[0]->children()[1]).SetAsFirstSibling();
    tap(centre + Vector2{0, 80});
    EXPECT_EQ(log.front(), "down Row");
    log.clear();
    tap(centre + Vector2{0, 130});
    EXPECT_EQ(log.front(), "down Back");
}

// Mirrors a popup: a full-screen catcher on the popup's object, a panel inside it; a press that lands
// outside the panel closes the popup.
class OutsideCloser : public Component, public IPointerDownHandler {
public:
    // Must be set before the first press, as the handler uses it unchecked.
    Ref<RectTransform> panel;
    int closes = 0;
    void OnPointerDown(PointerEventData& e) override {
        // The frame has no handler of its own, so presses on it bubble up to here as well. Only
        // the position tells them from presses on the catcher.
        if (!panel->worldRect().Contains(e.position)) ++closes;
    }
};

TEST_F(RoutingTest, PressOutsideAPopupReachesItsFullScreenCatcher) {
    GameObject& popup = ui.node("UIPopupQuit");
    auto& catcher = popup.AddComponent<Image>();
    // Invisible, yet it still takes presses.
    catcher.color = Color::clear();
    auto& closer = popup.AddComponent<OutsideCloser>();
    GameObject& frame = ui.imageBox("Frame", {0, 0}, {400, 300}, &popup);
    closer.panel = Ref<RectTransform>(UiFixture::rect(frame));
    probe(ui.imageBox("LobbyButton", {500, 0}, {100, 100}));
    UiFixture::rect(*ui.engine.core().roots()[0]->children()[1]).SetAsFirstSibling();

    tap(centre);
    EXPECT_EQ(closer.closes, 0);
    // The frame ends 200 to the right of the centre, so 500 is well outside it and right on the
    // lobby button.
    tap(centre + Vector2{500, 0});
    EXPECT_EQ(closer.closes, 1);
    EXPECT_TRUE(log.empty()) << "the lobby button beneath the popup must not see the press";
}

// Keeps its own list, apart from the shared log, because the drag and the press go to different
// objects in the test below.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(RoutingTest, DragBeginsAtTheThresholdAndCancelsTheClickOfAnotherObject) {
    GameObject& list = ui.box("List", {0, 0}, {400, 400});
    auto& drag = list.AddComponent<DragProbe>();
    // The row takes the press, while only its parent handles drags.
    probe(ui.imageBox("Row", {0, 0}, {400, 100}, &list));
    GameObject& es = ui.engine.object("EventSystem");
    es.AddComponent<EventSystem>().pixelDragThreshold = 20;

    router().pointerDown(0, centre);
    router().pointerMove(0, centre + Vector2{0, 19});
    router().pointerUp(0, centre + Vector2{0, 19});
    EXPECT_TRUE(drag.events.empty());
    EXPECT_EQ(log.back(), "click Row") << "a move under the threshold is still a tap";

    log.clear();
    router().pointerDown(0, centre);
    // A move of exactly the threshold starts the drag and reports both "begin" and the first
    // "drag"; the next move adds the second.
    router().pointerMove(0, centre + Vector2{0, 20});
    router().pointerMove(0, centre + Vector2{0, 30});
    router().pointerUp(0, centre + Vector2{0, 30});
    EXPECT_EQ(drag.events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The row still gets its release, so it can leave the pressed state, but no click follows
    // because the list took over the gesture.
    EXPECT_EQ(log, (std::vector<std::string>{"down Row", "up Row"}));
}

class BackKeyCounter : public Component {
public:
    int seen = 0;
    // Counts the frames in which the key reads as newly pressed, so a press that lingered would be
    // counted again.
    void Update() override { seen += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0; }
};

TEST_F(RoutingTest, BackKeyIsDownForExactlyOneFramePerPress) {
    auto counter = ui.engine.spawn<BackKeyCounter>("Root");
    UiDriver driver(ui.engine.core());
    ui.engine.step();
    driver.pressBack();
    EXPECT_EQ(counter->seen, 0) << "a press between frames belongs to the next frame";
    ui.engine.step();
    EXPECT_EQ(counter->seen, 1);
    // Three more frames add nothing.
    ui.engine.step(3);
    EXPECT_EQ(counter->seen, 1);
    driver.pressBack();
    ui.engine.step();
    EXPECT_EQ(counter->seen, 2);
}

}  // namespace
