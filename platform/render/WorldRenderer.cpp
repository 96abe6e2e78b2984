#include "platform/render/WorldRenderer.h"

namespace platform {

void WorldRenderer::describe(TypeBuilder<WorldRenderer>& t) {
    t.field("sortingOrder", &WorldRenderer::sortingOrder);
}

}  // namespace platform
