#include "platform/render/WorldRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/ui/ComponentList.h"

namespace platform {
namespace {

std::uint64_t nextSequence() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

WorldRenderer::WorldRenderer() : sequence_(nextSequence()) {}

void WorldRenderer::OnEnable() {
    engine().service<ComponentList<WorldRenderer>>().add(*this, sequence_);
}

void WorldRenderer::OnDisable() {
    engine().service<ComponentList<WorldRenderer>>().remove(*this);
}

void WorldRenderer::describe(TypeBuilder<WorldRenderer>& t) {
    t.field("sortingOrder", &WorldRenderer::sortingOrder);
}

}  // namespace platform
