#pragma once

#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/render/DrawList.h"

namespace platform {

// The visible part of a filled picture as a polygon in the unit square (y up), for drawing as a fan
// around its first point. An amount of 0 gives no points.
class FillShape {
public:
    static std::vector<Vector2> polygon(const ImageFill& fill);
    // A rectangle with rounded corners, for sprite placeholders.
    static std::vector<Vector2> roundedRect(float width, float height, float radius);
};

}  // namespace platform
