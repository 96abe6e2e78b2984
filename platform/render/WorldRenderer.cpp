/*
 * Lists a renderer with the engine while it is enabled. Its key is a creation number taken once in
 * the constructor, so OnDisable removes the entry OnEnable added.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentList.h"

namespace platform {
WorldRenderer::WorldRenderer() : sequence_(nextCreationSequence()) {}

void WorldRenderer::OnEnable() {
    engine().service<ComponentList<WorldRenderer>>().add(*this, sequence_);
}

void WorldRenderer::OnDisable() {
    engine().service<ComponentList<WorldRenderer>>().remove(sequence_);
}

void WorldRenderer::describe(TypeBuilder<WorldRenderer>& t) {
    t.field("sortingOrder", &WorldRenderer::sortingOrder);
}

}  // namespace platform
