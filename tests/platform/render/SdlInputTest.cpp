/*
 * Feeds hand-built SDL events straight to SdlInput::apply and checks what the game side sees:
 * clicks, Input state, focus and pause callbacks, display size, the quit flag and text in a field.
 * Small helpers fill the part of the event union that matches its type. Every test makes its own
 * UiFixture and passes the window height along with the engine, because apply needs it to turn
 * window rows into interface rows.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/window/SdlInput.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Logs key, focus and pause notices into one list, so a test can compare their order across the
// different callbacks.
class AppEvents : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("back");
    }
    void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

// Motion and button events keep their position in different union members, so the type decides
// which one is filled. Any type other than motion is treated as a left button event.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

TEST(SdlInput, MouseIsTheTouchAndWindowRowsAreFlipped) {
    UiFixture ui;
    int clicks = 0;
    // In the upper half of the screen: window row 100 is interface y 620.
    ui.imageBox("TopButton", {0, 260}, {200, 80}).AddComponent<Button>().onClick.AddListener([&] {
        ++clicks;
    });
    Engine& engine = ui.engine.core();
    SdlInput::apply(mouse(SDL_MOUSEBUTTONDOWN, 640, 100), engine, 720);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    SdlInput::apply(mouse(SDL_MOUSEBUTTONUP, 640, 100), engine, 720);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::mousePosition(), (Vector2{640, 620}));
    // Window row 620 is interface y 100, well below the button's 580 to 660. Without the flip this
    // press would land on the button and make a second click.
    SdlInput::apply(mouse(SDL_MOUSEBUTTONDOWN, 640, 620), engine, 720);
    SdlInput::apply(mouse(SDL_MOUSEBUTTONUP, 640, 620), engine, 720);
    EXPECT_EQ(clicks, 1);
}

TEST(SdlInput, EscapeFocusAndMinimiseReachTheGame) {
    UiFixture ui;
    auto events = ui.engine.spawn<AppEvents>("App");
    Engine& engine = ui.engine.core();
    ui.engine.step();
    // The window feeds its events during the input phase of a frame.
    HookToken feed = engine.hooks().add(FramePhase::Input, [&] {
        // Press and release arrive within the same input phase, yet Update must still see the
        // press, and only once: the expected list holds a single "back".
        if (engine.time().frameCount() == 2) {
            SdlInput::apply(key(SDL_KEYDOWN, SDLK_ESCAPE), engine, 720);
            SdlInput::apply(key(SDL_KEYUP, SDLK_ESCAPE), engine, 720);
        }
    });
    ui.engine.step(3);
    // No frame runs between these calls and the check, so the callbacks have to fire from apply
    // itself.
    SdlInput::apply(window(SDL_WINDOWEVENT_FOCUS_LOST), engine, 720);
    SdlInput::apply(window(SDL_WINDOWEVENT_MINIMIZED), engine, 720);
    SdlInput::apply(window(SDL_WINDOWEVENT_RESTORED), engine, 720);
    SdlInput::apply(window(SDL_WINDOWEVENT_FOCUS_GAINED), engine, 720);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"back", "blur", "pause", "resume", "focus"}));

    SdlInput::apply(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 900), engine, 720);
    EXPECT_EQ(engine.service<Display>().width(), 1600);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SdlInput::apply(quit, engine, 900);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(SdlInput, TypedTextGoesToTheFocusedField) {
    UiFixture ui;
    GameObject& g = ui.imageBox("NameField", {0, 0}, {300, 60});
    auto& field = g.AddComponent<InputField>();
    field.characterLimit = 4;
    Engine& engine = ui.engine.core();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ab");
    SdlInput::apply(text, engine, 720);
    EXPECT_EQ(field.text(), "") << "not focused yet";

    // The centre row stays the same when flipped (720 - 360 = 360), so this click hits the field
    // in the middle and focuses it.
    SdlInput::apply(mouse(SDL_MOUSEBUTTONDOWN, 640, 360), engine, 720);
    SdlInput::apply(mouse(SDL_MOUSEBUTTONUP, 640, 360), engine, 720);
    // Four characters but eight UTF-8 bytes: the text fits only if characterLimit counts
    // characters.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "성문ab");
    SdlInput::apply(text, engine, 720);
    EXPECT_EQ(field.text(), "성문ab");
    SdlInput::apply(key(SDL_KEYDOWN, SDLK_BACKSPACE), engine, 720);
    EXPECT_EQ(field.text(), "성문a");
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    SdlInput::apply(key(SDL_KEYDOWN, SDLK_RETURN), engine, 720);
    EXPECT_EQ(ended, "성문a");
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
