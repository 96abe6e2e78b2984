#pragma once

#include <optional>

#include "platform/ui/Rect.h"

namespace platform {

// What a graphic needs to describe itself for drawing: the inherited alpha of its canvas groups and the
// clip of the enclosing masks (screen pixels, y down).
struct UiDrawContext {
    float alpha = 1;
    std::optional<Rect> clip;
    float screenHeight = 720;

    // A world rectangle of an overlay canvas (y up) in drawing space (y down).
    Rect toScreen(const Rect& world) const {
        return {world.x, screenHeight - world.yMax(), world.width, world.height};
    }
};

}  // namespace platform
