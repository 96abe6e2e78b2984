#pragma once

#include <optional>

#include "platform/engine/Vector2.h"

namespace platform {

class RectTransform;

// Screen-point tests against interface rectangles. Screen points are pixels, origin bottom-left; under
// an overlay canvas no camera is involved.
class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The point in the rectangle's local space (relative to its pivot).
    static Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace platform
