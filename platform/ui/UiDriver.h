#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/UiResult.h"

namespace platform {

class Engine;
class GameObject;

// Drives the interface the way a finger would, for tests and the headless autoplay. Objects are named
// by path from a root ("UIRoot/Popup/YesButton") or by name alone (the first active object of that
// name, depth first in draw order). A press goes down and up at the centre of the object's rectangle
// through the pointer router, so active flags, interactable flags, canvas groups and whatever covers the
// object count as they would on screen; when the press cannot reach the object nothing is delivered and
// the result says why.
class UiDriver {
public:
    explicit UiDriver(Engine& engine);

    GameObject* find(std::string_view pathOrName) const;

    UiResult press(std::string_view pathOrName);
    UiResult press(GameObject& object);
    // Raw pointer 0 events at screen points (pixels, origin bottom-left).
    UiResult pointerDown(Vector2 at);
    UiResult pointerUp(Vector2 at);
    UiResult pointerMove(Vector2 at);
    // Down at `from`, `steps` moves to `to`, up at `to`.
    UiResult drag(Vector2 from, Vector2 to, int steps = 8);
    // From the centre of the object, by a screen-pixel offset.
    UiResult drag(std::string_view pathOrName, Vector2 offset, int steps = 8);
    // Presses the field, types the text character by character and ends the edit.
    UiResult type(std::string_view pathOrName, std::string_view text);
    // The back key goes down in the next frame.
    void pressBack();

    // What a player sees on an object (its Text, or an InputField's text; its Image's sprite name;
    // its first graphic's colour); nullopt when the object or the part is missing.
    std::optional<std::string> text(std::string_view pathOrName) const;
    std::optional<std::string> sprite(std::string_view pathOrName) const;
    std::optional<Color> color(std::string_view pathOrName) const;
    // Active in the hierarchy, under an active canvas, not faded out by a canvas group or its colour.
    bool isShown(std::string_view pathOrName) const;
    // The centre of the object's rectangle on screen.
    std::optional<Vector2> screenCenter(std::string_view pathOrName) const;

private:
    UiResult route(Vector2 at, bool down, bool up);
    struct Obstacle {
        bool unreachable = false;  // the press would land on something else
        std::string why;
    };
    Obstacle obstacle(GameObject& object, Vector2 at) const;

    Engine& engine_;
};

}  // namespace platform
