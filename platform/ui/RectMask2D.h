#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

// Clips drawing and presses of its object's subtree to the object's rectangle (scroll view ports).
class RectMask2D : public Component {
public:
    static void describe(TypeBuilder<RectMask2D>&) {}
};

}  // namespace platform
