#include <gtest/gtest.h>

#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "lobby/LobbyTypes.h"
#include "lobby/UIRoot.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace {

TEST(UIRoot, FitsTheCanvasToTheScreenAndTellsTabletsFromPhones) {
    struct Case {
        int width, height;
        double dpi;
        float match;
        eDeviceType device;
        int dragThreshold;
    };
    const Case cases[] = {
        {2160, 1080, 420, 1.0f, eDeviceType::Phone, 82},   // wider than 16:9 matches height
        {1920, 1080, 420, 1.0f, eDeviceType::Phone, 82},   // exactly 16:9 too
        {2048, 1536, 264, 0.0f, eDeviceType::Tablet, 51},  // 4:3 matches width; 7.76 in
        {1080, 1920, 160, 0.0f, eDeviceType::Tablet, 31},  // 6.75 in wide
        {1280, 720, 0, 1.0f, eDeviceType::Phone, 0},       // no density: never a tablet
    };
    for (const Case& c : cases) {
        platform::HeadlessEngine engine;
        platform::PlatformRuntime::install(engine.core());
        LobbyTypes::registerAll();
        engine.core().service<platform::Display>().setSize(c.width, c.height);
        engine.core().service<platform::Display>().setDpi(c.dpi);
        Environments::_deviceType = eDeviceType::Phone;

        platform::GameObject& canvas = engine.object("UIRoot");
        auto& scaler = canvas.AddComponent<platform::CanvasScaler>();
        scaler.referenceResolution = {1280, 720};
        auto& events = engine.object("EventSystem").AddComponent<platform::EventSystem>();
        auto& black = engine.object("BlackPannel", &canvas.transform()).AddComponent<platform::Image>();
        canvas.SetActive(false);
        auto& root = canvas.AddComponent<UIRoot>();
        root._blackPannel = &black;
        root.eventSystem = &events;
        canvas.SetActive(true);

        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpi);
        EXPECT_TRUE(GameSceneClass::_gUiRoot.get() == &root);
        EXPECT_TRUE(Global::_blackPannel.get() == &black);
        EXPECT_EQ(Environments::_referenceResolution.x, 1280.0f);
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
        EXPECT_EQ(Environments::_deviceType, c.device);
        EXPECT_EQ(events.pixelDragThreshold, c.dragThreshold);
        EXPECT_TRUE(canvas.persistent());
    }
}

}  // namespace
