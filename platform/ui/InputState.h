#pragma once

#include <set>

#include "platform/engine/HookToken.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WakeList.h"
#include "platform/ui/KeyCode.h"

namespace platform {

class Engine;

// Keys and the mouse as seen by one frame. A key that goes down counts as down for exactly that frame;
// presses queued between frames (tests, the autoplay) belong to the next frame. The frame's window
// events are fed in during the input phase, after the frame has been opened.
class InputState {
public:
    explicit InputState(Engine& engine);

    // From the window, during the input phase of the frame.
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void mouseButton(int button, bool down);
    void mouseMoved(Vector2 position) { mousePosition_ = position; }
    // For the next frame: the key goes down and comes up again.
    void queueKeyPress(KeyCode key);

    bool getKeyDown(KeyCode key) const { return down_.contains(key); }
    bool getKey(KeyCode key) const { return held_.contains(key); }
    bool getKeyUp(KeyCode key) const { return up_.contains(key); }
    Vector2 mousePosition() const { return mousePosition_; }
    // Wakes the component's frame hooks (Component::wakeUpdates) when a key or button next goes down
    // or up.
    void wakeOnKeys(Component& c) { keyWaiters_.add(c); }

    // Opens a frame: last frame's downs and ups are forgotten and queued presses land. Inline: asked
    // every frame, mostly with no key to forget.
    void beginFrame() {
        if (!down_.empty() || !up_.empty() || !releaseNext_.empty() || !queued_.empty()) turnKeys();
    }

private:
    void turnKeys();
    std::set<KeyCode> down_, held_, up_, queued_, releaseNext_;
    Vector2 mousePosition_;
    WakeList keyWaiters_;
    HookToken frameHook_;
};

}  // namespace platform
