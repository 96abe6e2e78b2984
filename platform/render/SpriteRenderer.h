#pragma once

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

    void describeForDrawing(WorldDrawList& out) const override;
};

}  // namespace platform
