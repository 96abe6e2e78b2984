#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace platform {

// One pointer's state as the handlers see it. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    // Wheel movement for scroll events.
    Vector2 scrollDelta;
    // The object under the pointer (the graphic hit), the object that took the press and the one
    // being dragged.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
};

}  // namespace platform
