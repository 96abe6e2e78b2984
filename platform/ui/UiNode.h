#pragma once

#include <optional>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class GameObject;

// One visible interface object met while walking the canvases in draw order, with what it inherits.
struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup::Effect group;
    // World-space clip of the enclosing masks.
    std::optional<Rect> clip;
};

}  // namespace platform
