/*
 * Forwards static calls to the InputState service of the current engine and keeps no state here.
 */
#include "platform/ui/Input.h"

#include "platform/engine/Engine.h"
#include "platform/ui/InputState.h"

namespace platform {
namespace {

// Looked up again on every call, not cached, so the answers follow whichever engine is current.
InputState& state() {
    return Engine::current().service<InputState>();
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return state().getKeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    return state().getKey(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return state().getKeyUp(key);
}

// Mouse buttons are stored as keys, so the three button queries translate the number and then use
// the key queries.
bool Input::GetMouseButtonDown(int button) {
    return state().getKeyDown(mouseButtonKey(button));
}

bool Input::GetMouseButton(int button) {
    return state().getKey(mouseButtonKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return state().getKeyUp(mouseButtonKey(button));
}

Vector2 Input::mousePosition() {
    return state().mousePosition();
}

void Input::wakeOnKeys(Component& c) {
    state().wakeOnKeys(c);
}

// Reports one touch at most, and only for Mouse0; other buttons don't count.
int Input::touchCount() {
    return state().getKey(KeyCode::Mouse0) ? 1 : 0;
}

}  // namespace platform
