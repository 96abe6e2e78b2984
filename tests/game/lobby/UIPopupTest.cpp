#include <gtest/gtest.h>

#include "lobby/LobbyTypes.h"
#include "lobby/MGLayer.h"
#include "lobby/UIPopup.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/RectTransform.h"

namespace {

class UIPopupTest : public testing::Test {
protected:
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        LobbyTypes::registerAll();
        platform::GameObject& object = engine.object("Popup");
        object.SetActive(false);
        popup = &object.AddComponent<UIPopup>();
        platform::GameObject& frame = engine.object("Frame", &object.transform());
        frame.transform().setLocalScale({1, 1, 1});
        popup->_scaleTs = &frame.AddComponent<platform::RectTransform>();
    }

    platform::HeadlessEngine engine;
    UIPopup* popup = nullptr;
};

TEST_F(UIPopupTest, ShownItIsOnTheStackAndScalesInClosedItLeavesTheStackAndHidesAfterScalingOut) {
    popup->gameObject().SetActive(true);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);
    EXPECT_EQ(popup->_scaleTs->localScale().x, 0.0f);
    engine.stepSeconds(0.15);
    EXPECT_NEAR(popup->_scaleTs->localScale().x, 1.1f, 1e-4);
    engine.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);

    popup->OnClose();
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());  // already off while it scales out
    EXPECT_TRUE(popup->gameObject().activeSelf());
    engine.stepSeconds(0.2);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup->_scaleTs->localScale().x, 1.0f);  // back at its resting scale
}

TEST_F(UIPopupTest, HiddenFromOutsideItLeavesTheStackAndTheStackForgetsWithoutClosing) {
    popup->gameObject().SetActive(true);
    popup->gameObject().SetActive(false);
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
    popup->gameObject().SetActive(true);
    popup->gameObject().SetActive(true);
    ASSERT_EQ(MGLayer::instance()._layerList.size(), 1u);
    MGLayer::instance().ClearLayerList();
    EXPECT_TRUE(MGLayer::instance()._layerList.empty());
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

}  // namespace
