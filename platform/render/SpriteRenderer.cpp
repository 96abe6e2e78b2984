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
        .field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::describeForDrawing(WorldDrawList& out) const {
    if (sprite.empty()) return;
    constexpr float kPixelsPerUnit = 100;
    Vector2 art = engine().service<SpriteLibrary>().nativeSize(sprite);
    Vector3 scale = transform().lossyScale();
    Vector3 at = transform().position();
    out.add({{at.x, at.y},
             {art.x / kPixelsPerUnit * std::fabs(scale.x), art.y / kPixelsPerUnit * std::fabs(scale.y)},
             sprite,
             color,
             flipX != (scale.x < 0),
             flipY != (scale.y < 0)});
}

}  // namespace platform
