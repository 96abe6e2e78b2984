/*
 * Adds each component type to the static registry; the abstract WorldRenderer gets no entry of its
 * own here.
 */
#include "platform/render/RenderTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RenderTypes::registerAll() {
    TypeRegistry::add<Camera>();
    TypeRegistry::add<SpriteRenderer>();
}

}  // namespace platform
