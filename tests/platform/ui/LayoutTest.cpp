/*
 * Checks where rectangles end up on screen, from anchors, pivots and canvas scale to the layout
 * groups that place children. Each test builds its own UiFixture, changes transforms or layout
 * settings and compares worldRect() with pixels worked out by hand. World rectangles have their
 * origin at the bottom left with y going up, so distances from the top are subtracted from the
 * screen height. Layout groups are rebuilt by an explicit call, and no test here steps a frame.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Compares within a hundredth of a pixel, because scaled positions such as those at 1.6 aren't
// exact in floating point.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct ScreenCase {
    int width, height;
    float match;  // as the UI root chooses it: height when the screen is at least as wide as 16:9
    // Pixels per canvas unit. With match 1 it follows the height, 1080 / 720 = 1.5; with match 0
    // the width, 2048 / 1280 = 1.6.
    float scale;
};

// GoogleTest finds this overload by name and uses it to show the parameter when a case fails.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class ScalerLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScalerLayoutTest, AnchorsAndOffsetsFollowTheScaledCanvas) {
    const ScreenCase& c = GetParam();
    UiFixture ui(c.width, c.height);
    ui.scaler->matchWidthOrHeight = c.match;
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
    EXPECT_NEAR(ui.canvas->scaleFactor(), s, 1e-4f);

    // Pinned to the top-right corner, 10 units in, 100 x 50.
    GameObject& corner = ui.node("Corner", nullptr, {1, 1}, {1, 1});
    auto& cornerRect = UiFixture::rect(corner);
    cornerRect.setPivot({1, 1});
    cornerRect.setSizeDelta({100, 50});
    cornerRect.setAnchoredPosition({-10, -10});
    // The pivot is the top-right corner, so the left edge is the 10-unit inset plus the width of
    // 100 from the right. At 2160 x 1080 and scale 1.5 this gives x 1995, y 990, 150 x 75.
    expectRect(cornerRect.worldRect(), Rect{w - 110 * s, h - 60 * s, 100 * s, 50 * s});

    // Stretched over the screen with margins: 20 left, 30 bottom, 40 right, 50 top.
    GameObject& stretch = ui.node("Stretch", nullptr, {0, 0}, {1, 1}, {20, 30}, {-40, -50});
    expectRect(UiFixture::rect(stretch).worldRect(), Rect{20 * s, 30 * s, w - 60 * s, h - 80 * s});

    // A child centred in the stretched one, offset by (10, -5).
    GameObject& child = ui.box("Child", {10, -5}, {60, 40}, &stretch);
    // The centre of the stretched parent plus the scaled offset. At 1280 x 720 that is (20 + 1240)
    // / 2 + 10 = 640 and (30 + 670) / 2 - 5 = 345.
    float cx = (20 * s + (w - 40 * s)) / 2 + 10 * s, cy = (30 * s + (h - 50 * s)) / 2 - 5 * s;
    expectRect(UiFixture::rect(child).worldRect(), Rect{cx - 30 * s, cy - 20 * s, 60 * s, 40 * s});
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerLayoutTest,
                         ::testing::Values(ScreenCase{1280, 720, 1, 1.0f}, ScreenCase{2160, 1080, 1, 1.5f},
                                           ScreenCase{2048, 1536, 0, 1.6f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(RectTransformTest, CanvasFollowsAScreenResize) {
    UiFixture ui;
    ui.scaler->matchWidthOrHeight = 1;
    GameObject& bar = ui.node("TopBar", nullptr, {0, 1}, {1, 1}, {0, -80}, {0, 0});
    // The bar exists before the resize and is read straight after it, so the new scale must apply
    // without a frame in between. The bar is 80 units tall, and 80 * 1.5 = 120 pixels.
    ui.engine.core().service<Display>().setSize(2160, 1080);
    expectRect(UiFixture::rect(bar).worldRect(), Rect{0, 1080 - 120, 2160, 120});
}

TEST(RectTransformTest, LocalMovesAndReparentingKeepTheAnchoredPositionInStep) {
    UiFixture ui;
    GameObject& panel = ui.box("Panel", {100, 0}, {400, 400});
    GameObject& toast = ui.box("Toast", {0, 0}, {200, 50});
    auto& rt = UiFixture::rect(toast);

    // A tween writes the local position directly.
    rt.setLocalPosition({0, 120, 0});
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{0, 120}));

    Rect before = rt.worldRect();
    // Keeping the world position means the anchored one has to change: the panel's centre lies 100
    // to the right, so x goes from 0 to -100.
    rt.SetParent(&panel.transform(), true);
    expectRect(rt.worldRect(), before);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-100, 120}));

    rt.SetParent(&ui.canvas->transform(), false);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{-100, 120})) << "without world stays the anchored values stay";
}

TEST(RectTransformTest, ContainsScreenPointFollowsScaleAndRotation) {
    UiFixture ui;
    GameObject& frame = ui.box("Frame", {0, 0}, {400, 200});
    auto& rt = UiFixture::rect(frame);
    const Vector2 centre{640, 360};
    struct Probe {
        Vector2 offset;
        bool inside;
    };
    rt.setLocalScale({0.5f, 0.5f, 1});  // mid scale-in: the panel covers 200 x 100 pixels
    // At half scale the frame reaches 100 sideways and 50 up from its centre. Unscaled it would
    // reach 200 and 100 and hold every one of these points, so the two misses prove that the scale
    // counts.
    for (Probe p : {Probe{{90, 40}, true}, Probe{{110, 0}, false}, Probe{{0, 60}, false}}) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + p.offset), p.inside)
            << p.offset.x << ", " << p.offset.y;
    }
    rt.setLocalScale({1, 1, 1});
    // A quarter turn swaps the extents: the frame now reaches 200 up and 100 sideways, so 190 hits
    // vertically and misses horizontally.
    rt.setLocalRotation(90);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{0, 190}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre + Vector2{190, 0}));
}

TEST(LayoutGroupTest, GridPlacesActiveChildrenInSiblingOrder) {
    UiFixture ui;
    GameObject& grid = ui.node("Grid", nullptr, {0, 1}, {0, 1});
    auto& gridRect = UiFixture::rect(grid);
    gridRect.setPivot({0, 1});
    // Exactly two columns fit: 10 + 100 + 10 + 100 + 10 = 230. A narrower grid would break the
    // expected cells below.
    gridRect.setSizeDelta({230, 400});
    gridRect.setAnchoredPosition({0, 0});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 50};
    layout.spacing = {10, 5};
    // Left, right, top, bottom.
    layout.padding = {10, 10, 20, 0};
    std::vector<RectTransform*> cells;
    for (const char* name : {"A", "B", "C", "D", "E"})
        cells.push_back(&UiFixture::rect(ui.box(name, {}, {1, 1}, &grid)));
    // D takes no cell, and no gap is left for it. With E moved to the front, the cells are filled
    // in the order E, A, B, C.
    cells[3]->gameObject().SetActive(false);
    cells[4]->SetSiblingIndex(0);  // E moves to the front

    LayoutRebuilder::ForceRebuildLayoutImmediate(gridRect);
    const float top = 720;
    // Columns are 100 + 10 apart and rows 50 + 5, counted down from the top edge. The last 50
    // turns a cell's top into its bottom: cell (1, 1) sits at x 120, y 720 - 20 - 55 - 50 = 595.
    auto cellAt = [&](int col, int row) {
        return Rect{10 + col * 110.0f, top - 20 - row * 55.0f - 50, 100, 50};
    };
    expectRect(cells[4]->worldRect(), cellAt(0, 0));
    expectRect(cells[0]->worldRect(), cellAt(1, 0));
    expectRect(cells[1]->worldRect(), cellAt(0, 1));
    expectRect(cells[2]->worldRect(), cellAt(1, 1));
}

TEST(LayoutGroupTest, ContentSizeFitterGrowsAColumnWithItsRows) {
    UiFixture ui;
    GameObject& content = ui.node("Content", nullptr, {0, 1}, {1, 1});
    auto& contentRect = UiFixture::rect(content);
    // With the pivot on the top edge the column grows downwards, and its top stays at 720 while
    // the fitter changes the height.
    contentRect.setPivot({0.5f, 1});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 4;
    column.padding = {0, 0, 6, 6};
    // The rows are made 50 wide; these two flags together stretch them to the column's full 1280.
    column.childControlWidth = column.childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) ui.box("Row" + std::to_string(i), {}, {50, 30}, &content);

    LayoutRebuilder::ForceRebuildLayoutImmediate(contentRect);
    // Padding above and below, three rows and the two gaps between them: 110.
    EXPECT_FLOAT_EQ(contentRect.rect().height, 6 + 30 * 3 + 4 * 2 + 6);
    Rect second = UiFixture::rect(*content.children()[1]).worldRect();
    expectRect(second, Rect{0, 720 - 6 - 30 - 4 - 30, 1280, 30});
}

}  // namespace
