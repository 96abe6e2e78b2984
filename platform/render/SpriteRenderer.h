#pragma once

#include "platform/engine/Vector2.h"

#include "platform/render/WorldRenderer.h"

namespace platform {

// A sprite in the world at its object's position, 100 art pixels to the world unit, scaled by the
// object's scale (a negative scale mirrors it).
class SpriteRenderer : public WorldRenderer {
public:
    static void describe(TypeBuilder<SpriteRenderer>& t);

    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    // The point of the picture that sits at the transform's position, (0, 0) bottom left to (1, 1)
    // top right; scaling shrinks the picture toward it.
    Vector2 pivot{0.5f, 0.5f};

    void describeForDrawing(WorldDrawList& out) const override;
};

}  // namespace platform
