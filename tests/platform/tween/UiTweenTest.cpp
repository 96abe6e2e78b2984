/*
 * Runs several UI tweens side by side on one fixture, steps the engine by whole frames and
 * compares the end values exactly. The widget is then destroyed in mid-tween to show that its
 * tweens go with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

// Half a second at 60 frames a second: each adapter reaches its end on frame 30 and dies with its widget.
TEST(UiTweens, FadesColoursAnchoredMovesAndSliderValues) {
    platform::testing::UiFixture ui;
    GameObject& panel = ui.imageBox("Panel", {0, 0}, {100, 100});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = *panel.GetComponent<Image>();
    GameObject& bar = ui.box("Bar", {0, 0}, {200, 20});
    auto& slider = bar.AddComponent<Slider>();
    slider.setValue(1);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&heard](float v) { heard.push_back(v); });
    UiTweens::fade(group, 0, 0.5f);
    UiTweens::fade(image, 0.25f, 0.5f);
    // The delay equals the length of the fade above, so this tween covers frames 31 to 60 and the
    // two don't fight over the image's alpha.
    UiTweens::color(image, Color(1, 0, 0, 0.25f), 0.5f)->setDelay(0.5f);
    UiTweens::anchorPosY(ui.rect(panel), 190, 0.5f);
    UiTweens::anchorPosX(ui.rect(bar), -500, 0.5f);
    UiTweens::value(slider, 0, 0.5f)->setEase(Ease::Linear);
    ui.engine.step(30);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(image.color.a, 0.25f);
    EXPECT_EQ(ui.rect(panel).anchoredPosition(), Vector2(0, 190));
    EXPECT_EQ(ui.rect(bar).anchoredPosition(), Vector2(-500, 0));
    EXPECT_EQ(slider.value(), 0.0f);
    // One call a frame. The earlier setValue(1) came before the listener was added, so it isn't
    // counted.
    EXPECT_EQ(heard.size(), 30u);
    ui.engine.step(30);
    EXPECT_EQ(image.color, Color(1, 0, 0, 0.25f));
    UiTweens::fade(group, 1, 0.5f)->onComplete([] { ADD_FAILURE() << "called back after its target died"; });
    Destroy(panel);
    // 40 frames outlast the 30-frame fade, so a tween that survived its target would have
    // completed and failed the test.
    ui.engine.step(40);
    EXPECT_EQ(Tweens::activeCount(), 0u);
}
