#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/WorldDrawList.h"

namespace platform {

// Anything drawn in the world through the main camera. Renderers draw in ascending sorting order, then
// farther (larger z) first, then in creation order. Subclasses say what they look like: a sprite, or a
// skeleton's placeholder.
class WorldRenderer : public Component {
public:
    WorldRenderer();
    static void describe(TypeBuilder<WorldRenderer>& t);

    int sortingOrder = 0;

    virtual void describeForDrawing(WorldDrawList& out) const = 0;

protected:
    // Subclasses that override these call them: they list the renderer for drawing.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_;
};

}  // namespace platform
