/*
 * Tests the lobby's UI root on a headless engine that moves forward when a test steps it. The
 * first test builds a bare root by hand and checks what activating it writes to the canvas scaler,
 * the event system and the global registries. The fixture tests start from the shipped template
 * and drive the back key, the toasts and the quit question through input hooks, button presses and
 * stepped time. Much of the checked state is static (game status, game mode, time scale, prefab
 * table), so a test sets the values it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <utility>

#include "boot/GameTypes.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/ePrefabs.h"
#include "core/saved/UserTownData.h"
#include "lobby/LobbyTypes.h"
#include "lobby/UIPopupQuit.h"
#include "lobby/UIRoot.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/UiPressed.h"
#include "tests/game/core/saved/SaveFixture.h"

namespace {

TEST(UIRoot, FitsTheCanvasToTheScreenAndTellsTabletsFromPhones) {
    struct Case {
        // The match value chooses the axis the canvas follows: 1 for height from 16:9 upwards, 0
        // for width below that. The drag threshold grows with density, at roughly 0.195 inch cut
        // to whole pixels: 82 at 420 dpi, 51 at 264 and 31 at 160.
        int width, height;
        double dpi;
        float match;
        eDeviceType device;
        int dragThreshold;
    };
    // Physical width separates the devices, not the pixel count: 2160 / 420 is about 5.1 inches
    // and a phone, while 1080 / 160 is 6.75 inches and a tablet, though it has half the pixels
    // across.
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
        // The device type is static and outlives the engine of one pass. Without this reset the
        // last case, a phone, would start with the Tablet left by the case before it.
        Environments::_deviceType = eDeviceType::Phone;

        platform::GameObject& canvas = engine.object("UIRoot");
        auto& scaler = canvas.AddComponent<platform::CanvasScaler>();
        scaler.referenceResolution = {1280, 720};
        auto& events = engine.object("EventSystem").AddComponent<platform::EventSystem>();
        auto& black = engine.object("BlackPannel", &canvas.transform()).AddComponent<platform::Image>();
        // The canvas stays inactive while the root is added and its references are assigned,
        // because the root reads them when it wakes. Activating it afterwards runs that setup at
        // once, which is why the checks below need no engine step.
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

namespace {

// The UI root made from its template over the shipped templates, with the toast registered.
class UIRootFrameTest : public SaveFixture {
protected:
    // The types are registered before the template is loaded and instantiated, since the copy must
    // come out with a real UIRoot component. The toast template goes into the prefab table by hand
    // because ShowSimpleAlert looks it up there.
    void SetUp() override {
        SaveFixture::SetUp();
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        Global::_prefabDic[ePrefabs::UISimpleAlert] =
            platform::Resources::Load<platform::Template>("Prefabs/UI/UISimpleAlert");
        auto original = platform::Resources::Load<platform::Template>("Prefabs/UI/UIRoot");
        ASSERT_TRUE(original);
        root = platform::Instantiate(*original).GetComponent<UIRoot>();
        ASSERT_NE(root, nullptr);
        Global::_gameStat = eGameStatus::Playing;
        Global::_nowGameMode = eNowGameMode::GateLobby;
    }

    // Counts the direct children of the root by object name, so a toast counts from the moment it
    // is attached until its object has left the root.
    int toasts() const {
        int n = 0;
        for (int i = 0; i < root->transform().childCount(); ++i)
            n += root->transform().GetChild(i)->gameObject().name() == "UISimpleAlert" ? 1 : 0;
        return n;
    }

    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
    UIRoot* root = nullptr;
};

// The hook reports the key as down in frames 0 to 9 of the 12 and does not release it. A chain
// that reacted to the key being held, not to the press, would run ten times and end hidden.
TEST_F(UIRootFrameTest, AHeldBackKeyRunsTheChainOnce) {
    // Without a lobby the chain toggles the quit question: an even number of runs would hide it.
    int frames = 0;
    auto hold = engine.core().hooks().add(platform::FramePhase::Input, [&] {
        if (frames++ < 10) engine.core().service<platform::InputState>().keyDown(platform::KeyCode::Escape);
    });
    engine.step(12);
    EXPECT_TRUE(root->quitPopupObj->activeSelf());
}

TEST_F(UIRootFrameTest, TheBackKeyAfterQuietFramesRunsTheChainInItsFrame) {
    bool press = false;
    auto input = engine.core().hooks().add(platform::FramePhase::Input, [&] {
        auto& keys = engine.core().service<platform::InputState>();
        // Taking the flag and clearing it in one go limits the press to a single frame. The next
        // input phase then finds the key still down and releases it, so the following round begins
        // with a fresh press.
        if (std::exchange(press, false)) {
            keys.keyDown(platform::KeyCode::Escape);
        } else if (keys.getKey(platform::KeyCode::Escape)) {
            keys.keyUp(platform::KeyCode::Escape);
        }
    });
    // Without a lobby each run of the chain shows or hides the quit question.
    for (bool shown : {true, false, true}) {
        // Five frames without a press come first, the first of them releasing the previous key.
        // The check follows exactly one step after the press, so a chain that answered a frame
        // late would fail.
        engine.step(5);
        press = true;
        engine.step();
        EXPECT_EQ(root->quitPopupObj->activeSelf(), shown);
    }
}

TEST_F(UIRootFrameTest, ToastsOfOneFrameRiseAndVanishTogetherAfterOnePointThreeRealSeconds) {
    // Triple speed and a stopped clock show that the lifetime runs on real time. On game time the
    // toasts would be gone too early at speed 3 and would stay for good at speed 0.
    for (float speed : {1.0f, 3.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        platform::Time::setTimeScale(speed);
        root->ShowSimpleAlert("one");
        root->ShowSimpleAlert("two");
        EXPECT_EQ(toasts(), 2);
        engine.step();
        // One frame plus 1.25 s is about 1.27 s, just short of the 1.3 s lifetime. The further 0.1
        // s brings it to about 1.37 s, just past it.
        engine.stepSeconds(1.25);
        EXPECT_EQ(toasts(), 2);
        engine.stepSeconds(0.1);
        EXPECT_EQ(toasts(), 0);
    }
}

TEST_F(UIRootFrameTest, TheQuitQuestionsButtons) {
    platform::UiDriver driver(engine.core());
    struct Case {
        const char* button;
        eNowGameMode mode;
        bool hidden;
        eGameStatus stat;
        float timeScale;
    };
    // Answering no closes the question in both modes, but it resumes the game just in the
    // battleground, where the status returns to Playing and the time scale to 1. In the lobby both
    // keep the paused values set before the press.
    const Case cases[] = {
        {"NoButton", eNowGameMode::GateLobby, true, eGameStatus::Paused, 0.0f},
        {"NoButton", eNowGameMode::BattleGround, true, eGameStatus::Playing, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Global::_nowGameMode = c.mode;
        Global::_gameStat = eGameStatus::Paused;
        platform::Time::setTimeScale(0.0f);
        root->quitPopupObj->SetActive(true);
        engine.step();
        EXPECT_TRUE(pressed(driver.press(std::string("UIRoot/QuitPopup/Frame/") + c.button)));
        EXPECT_EQ(!root->quitPopupObj->activeSelf(), c.hidden);
        EXPECT_EQ(Global::_gameStat, c.stat);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.timeScale);
    }
    // Anything but its two buttons does nothing.
    root->quitPopupObj->SetActive(true);
    // The handler receives the clicked object and tells the buttons apart by it. The frame is a
    // real object of the popup but no button, so the popup must stay open and no quit may be
    // requested.
    root->quitPopupObj->GetComponent<UIPopupQuit>()->btnClick(*driver.find("UIRoot/QuitPopup/Frame"));
    EXPECT_TRUE(root->quitPopupObj->activeSelf());
    EXPECT_FALSE(engine.core().quitRequested());
}

TEST_F(UIRootFrameTest, YesStoresTheLeavingTimeAndThenAsksToQuit) {
    // The engine clock is set to a known Unix time in seconds, here the start of 2026 in UTC. The
    // same number must then appear both in the static field and in the stored preferences, so that
    // it is still there after the process ends.
    engine.clock().set(1767225600);
    root->quitPopupObj->SetActive(true);
    engine.step();
    platform::UiDriver driver(engine.core());
    ASSERT_TRUE(pressed(driver.press("UIRoot/QuitPopup/Frame/YesButton")));
    EXPECT_EQ(UserTownData::_outUnixTime, 1767225600);
    EXPECT_EQ(platform::store::PlayerPrefs::GetInt("_outUnixTime"), 1767225600);
    EXPECT_TRUE(engine.core().quitRequested());
}

TEST_F(UIRootFrameTest, TheQuitQuestionDrawsAboveThePopupsWheneverShown) {
    platform::GameObject& popup = engine.object("Popup", &root->transform());
    root->quitPopupObj->SetActive(true);
    EXPECT_EQ(root->quitPopupObj->transform().GetSiblingIndex(), root->transform().childCount() - 1);
    root->quitPopupObj->SetActive(false);
    // Later siblings draw on top, so the popup is moved to the end while the question is hidden. A
    // question that took the last place just once, when first shown, would now come up underneath.
    popup.transform().SetAsLastSibling();
    root->quitPopupObj->SetActive(true);
    EXPECT_EQ(root->quitPopupObj->transform().GetSiblingIndex(), root->transform().childCount() - 1);
}

TEST_F(UIRootFrameTest, AToastWithoutItsTemplateIsLoggedAndNotShown) {
    // With the entry gone the lookup finds no template. ShowSimpleAlert must still return normally
    // and leave the root without a new child.
    Global::_prefabDic.erase(ePrefabs::UISimpleAlert);
    root->ShowSimpleAlert("lost");
    EXPECT_EQ(toasts(), 0);
}

}  // namespace
