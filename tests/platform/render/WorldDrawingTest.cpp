#include <gtest/gtest.h>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

// Stands in for a skeleton: draws its name as a placeholder box through the same interface.
class SkeletonStandIn : public WorldRenderer {
public:
    void describeForDrawing(WorldDrawList& out) const override {
        Vector3 at = transform().position();
        out.add({{at.x, at.y}, {2, 3}, Sprite("SlimeGreen"), Color::white()});
    }
};

TEST(WorldDrawing, RenderersDrawBySortingOrderThenFartherFirstThroughTheMainCamera) {
    HeadlessEngine engine;
    GameObject& eye = engine.object("Main Camera");
    eye.AddComponent<Camera>().orthographicSize = 3.6f;  // 100 pixels per unit on a 720-pixel screen
    eye.transform().setPosition({1, 0, -10});

    auto sprite = [&](const char* name, int order, float z, Vector3 scale = Vector3::one()) {
        GameObject& g = engine.object(name);
        g.transform().setPosition({0, 0, z});
        g.transform().setLocalScale(scale);
        auto& r = g.AddComponent<SpriteRenderer>();
        r.sprite = Sprite(name);
        r.sortingOrder = order;
        return &r;
    };
    sprite("Front", 5, 0);
    sprite("Near", 0, 1);
    sprite("Far", 0, 2, {-2, 1, 1});
    GameObject& skeleton = engine.object("Slime");
    skeleton.AddComponent<SkeletonStandIn>().sortingOrder = 1;
    // A battlefield skeleton without its asset draws its object's name, among sorting order 0 by depth.
    GameObject& archer = engine.object("Archer");
    archer.transform().setPosition({0, 0, 1.5f});
    archer.AddComponent<SkeletonAnimation>();
    sprite("Hidden", 9, 0)->gameObject().SetActive(false);

    DrawList list;
    SceneRenderer::buildWorld(engine.core(), list);
    std::vector<std::string> order;
    for (const auto& item : list.items()) order.push_back(std::get<QuadDraw>(item).sprite.name());
    EXPECT_EQ(order, (std::vector<std::string>{"Far", "Archer", "Near", "SlimeGreen", "Front"}));

    // 100 x 100 art pixels are one unit: 100 screen pixels, centred one unit left of the screen centre.
    const QuadDraw& near = std::get<QuadDraw>(list.items()[2]);
    EXPECT_EQ(near.rect, (Rect{640 - 100 - 50, 360 - 50, 100, 100}));
    const QuadDraw& far = std::get<QuadDraw>(list.items()[0]);
    EXPECT_EQ(far.rect.width, 200);
    EXPECT_TRUE(far.flipX) << "a negative scale mirrors";
    EXPECT_EQ(std::get<QuadDraw>(list.items()[3]).rect, (Rect{540 - 100, 360 - 150, 200, 300}));
    EXPECT_EQ(std::get<QuadDraw>(list.items()[1]).rect, (Rect{540 - 50, 360 - 70, 100, 140}));
}

}  // namespace

namespace {

// A bar one unit wide (100 art pixels) whose left end sits at x 2: scaled down, it keeps that end.
TEST(WorldDrawing, APivotAnchorsThePictureAsItScales) {
    struct Case {
        Vector2 pivot;
        float scaleX;
        float centreX;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 2},        // the default: centred on the position
        {{0, 0.5f}, 1, 2.5f},        // left pivot: the picture lies to the right
        {{0, 0.5f}, 0.25f, 2.125f},  // shrinks toward its left end
        {{0, 0.5f}, -1, 1.5f},       // mirrored: the pivot end is on the right
        {{1, 0}, 1, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centreX);
        HeadlessEngine engine;
        GameObject& g = engine.object("Bar");
        g.transform().setPosition({2, 1, 0});
        g.transform().setLocalScale({c.scaleX, 1, 1});
        auto& r = g.AddComponent<SpriteRenderer>();
        r.sprite = Sprite("Bar");
        r.pivot = c.pivot;
        WorldDrawList list;
        r.describeForDrawing(list);
        ASSERT_EQ(list.quads().size(), 1u);
        EXPECT_FLOAT_EQ(list.quads()[0].center.x, c.centreX);
        EXPECT_FLOAT_EQ(list.quads()[0].center.y, c.pivot.y == 0 ? 1.5f : 1.0f);
        EXPECT_FLOAT_EQ(list.quads()[0].size.x, std::fabs(c.scaleX));
    }
}

}  // namespace
