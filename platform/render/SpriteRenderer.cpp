/*
 * Describes the sprite fields to the type builder and turns an enabled sprite into one world quad,
 * sized from its art and placed so that the pivot sits on the transform.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/SpriteLibrary.h"

namespace platform {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.base<WorldRenderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("pivot", &SpriteRenderer::pivot);
}

void SpriteRenderer::describeForDrawing(WorldDrawList& out) const {
    // No sprite means no quad, rather than a plain rectangle.
    if (sprite.empty()) return;
    constexpr float kPixelsPerUnit = 100;
    Vector2 art = engine().service<SpriteLibrary>().nativeSize(sprite);
    Vector3 scale = transform().lossyScale();
    Vector3 at = transform().position();
    const Vector2 size{art.x / kPixelsPerUnit * std::fabs(scale.x),
                       art.y / kPixelsPerUnit * std::fabs(scale.y)};
    // A mirrored axis puts the pivot on the other side of the centre.
    const float towardX = scale.x < 0 ? -1.0f : 1.0f;
    const float towardY = scale.y < 0 ? -1.0f : 1.0f;
    // With pivot (0, 0), art 200 pixels wide and x scale -1, the width is 2 and the centre lies 1
    // unit left of the transform.
    const Vector2 centre{at.x + (0.5f - pivot.x) * size.x * towardX,
                         at.y + (0.5f - pivot.y) * size.y * towardY};
    // A flip and a negative scale on the same axis cancel out.
    out.add({centre, size, sprite, color, flipX != (scale.x < 0), flipY != (scale.y < 0)});
}

}  // namespace platform
