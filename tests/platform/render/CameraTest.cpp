/*
 * Checks the camera's conversions between screen, viewport and world points. SetUp builds one
 * fixed view, and the single test runs each table row through both conversions to world space and
 * through the one back to the screen.
 */
#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Display.h"

using namespace platform;

namespace {

// A 1280 x 720 screen seen by a camera at (1, 2, -10) showing 7.2 units of height: 100 pixels
// a unit, the screen's centre at the camera's x and y.
class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        engine.core().service<Display>().setSize(1280, 720);
        GameObject& eye = engine.object("Main Camera");
        camera = &eye.AddComponent<Camera>();
        // Half the visible height: 2 * 3.6 = 7.2 units over 720 pixels.
        camera->orthographicSize = 3.6f;
        eye.transform().setPosition({1, 2, -10});
    }

    static void expectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    HeadlessEngine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenAndViewportPointsBecomeWorldPointsTheGivenDistanceInFrontOfTheCamera) {
    struct Case {
        const char* name;
        Vector3 screen;
        Vector3 viewport;
        Vector3 world;
    };
    // In the last row, 740 is 100 pixels right of the centre at 640, so x is 1 + 1 = 2; 260 is 100
    // pixels below 360, so y is 2 - 1 = 1; and z is -10 - 2 = -12.
    const Case cases[] = {
        {"centre on the camera's plane", {640, 360, 0}, {0.5f, 0.5f, 0}, {1, 2, -10}},
        {"bottom-left corner", {0, 0, 0}, {0, 0, 0}, {-5.4f, -1.6f, -10}},
        {"top-right corner, 10 in front", {1280, 720, 10}, {1, 1, 10}, {7.4f, 5.6f, 0}},
        {"behind the camera", {740, 260, -2}, {740.0f / 1280, 260.0f / 720, -2}, {2, 1, -12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        expectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        expectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
}

}  // namespace
