/*
 * Keeps the sets of keys down, held and up for the current frame and wakes waiting components on
 * each real change.
 */
#include "platform/ui/InputState.h"

#include <climits>

#include "platform/engine/Engine.h"

namespace platform {
InputState::InputState(Engine& engine)
    : frameHook_(engine.hooks().add(
          FramePhase::Input, [this] { beginFrame(); }, INT_MIN)) {}

void InputState::keyDown(KeyCode key) {
    // A repeated down of a held key is neither a new press nor a reason to wake.
    if (!held_.contains(key)) {
        down_.insert(key);
        keyWaiters_.wakeAll();
    }
    held_.insert(key);
}

void InputState::keyUp(KeyCode key) {
    if (held_.erase(key)) {
        up_.insert(key);
        keyWaiters_.wakeAll();
    }
}

void InputState::mouseButton(int button, bool down) {
    if (down) {
        keyDown(mouseButtonKey(button));
    } else {
        keyUp(mouseButtonKey(button));
    }
}

void InputState::queueKeyPress(KeyCode key) {
    queued_.insert(key);
}

void InputState::turnKeys() {
    down_.clear();
    up_.clear();
    // Releases come before new presses: a key queued in two successive frames must leave held_
    // first, or keyDown would not count the second press.
    for (KeyCode k : releaseNext_) keyUp(k);
    releaseNext_.clear();
    for (KeyCode k : queued_) {
        keyDown(k);
        releaseNext_.insert(k);
    }
    queued_.clear();
}

}  // namespace platform
