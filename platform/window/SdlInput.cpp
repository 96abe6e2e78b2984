/*
 * Translates one SDL event at a time into calls on the engine's services. Pointer events go to
 * InputState and PointerRouter, keys and text to InputState and the focused InputField, and window
 * events to the engine or its Display. Nothing is kept between calls, so the engine sees input in
 * the order in which the events are passed in.
 */
#include "platform/window/SdlInput.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Display.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InputState.h"
#include "platform/ui/PointerRouter.h"

namespace platform {
namespace {

// Keys without a case give None, which the caller drops, so a new key needs a case here before the
// game can see it.
KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

// Null when nothing is selected, when the selected object has no InputField, or when that field is
// not focused. It is looked up again for each event because the selection can change between two
// of them.
InputField* focusedField(Engine& engine) {
    GameObject* selected = engine.service<PointerRouter>().selected();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

}  // namespace

void SdlInput::apply(const SDL_Event& event, Engine& engine, int windowHeight) {
    InputState& input = engine.service<InputState>();
    PointerRouter& router = engine.service<PointerRouter>();
    // SDL counts rows down from the top: in a window 720 high, row 100 becomes y 620 and row 0
    // becomes 720.
    auto at = [windowHeight](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(windowHeight - y)};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            Vector2 p = at(event.motion.x, event.motion.y);
            // InputState gets the position before the router is called, so code reached from the
            // router reads the new point.
            input.mouseMoved(p);
            router.pointerMove(0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            Vector2 p = at(event.button.x, event.button.y);
            // A press carries its own position, which counts even when no motion event came before
            // it.
            input.mouseMoved(p);
            // The middle and side buttons all become button 2. Only button 0 goes on to the
            // router.
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
            input.mouseButton(button, down);
            if (button == 0) {
                if (down) {
                    router.pointerDown(0, p);
                } else {
                    router.pointerUp(0, p);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // Scrolling goes to the last stored pointer position.
            router.scroll(input.mousePosition(),
                          {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_KEYDOWN: {
            // A held key repeats its down event. Only Backspace passes, so that holding it keeps
            // deleting, and the check below still reports it to InputState just once.
            if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
            KeyCode key = keyOf(event.key.keysym.sym);
            if (InputField* field = focusedField(engine)) {
                if (key == KeyCode::Backspace) field->backspace();
                if (key == KeyCode::Return) field->DeactivateInputField();
            }
            if (key != KeyCode::None && !event.key.repeat) input.keyDown(key);
            break;
        }
        case SDL_KEYUP:
            if (KeyCode key = keyOf(event.key.keysym.sym); key != KeyCode::None) input.keyUp(key);
            break;
        case SDL_TEXTINPUT:
            if (InputField* field = focusedField(engine)) field->typeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.sendFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.sendFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine.sendPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    engine.sendPause(false);
                    break;
                // SDL sends this for resizes by the user and by the program alike.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    engine.service<Display>().setSize(event.window.data1, event.window.data2);
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            engine.requestQuit();
            break;
        default:
            break;
    }
}

}  // namespace platform
