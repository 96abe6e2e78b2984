#pragma once

#include "platform/engine/Vector2.h"
#include "platform/ui/KeyCode.h"

namespace platform {

class Component;

// The current engine's InputState, as game code reads it.
class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left.
    static Vector2 mousePosition();
    // The mouse is touch 0 while its button is held.
    static int touchCount();
    // For a component idling its frame hooks while no key or button changes: wakes it
    // (Component::wakeUpdates) when one next goes down or up.
    static void wakeOnKeys(Component& c);
};

}  // namespace platform
