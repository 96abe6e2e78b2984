#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ComponentList.h"
#include "platform/ui/Display.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiWalker.h"

namespace platform {
void SceneRenderer::buildWorld(Engine& engine, DrawList& out) {
    const Camera* camera = Camera::mainOf(engine);
    if (!camera) return;
    const Display& display = engine.service<Display>();
    const float screenHeight = static_cast<float>(display.height());
    std::vector<WorldRenderer*> renderers;
    for (WorldRenderer* r : engine.service<ComponentList<WorldRenderer>>().items()) {
        if (!r->gameObject().pendingDestroy()) renderers.push_back(r);
    }
    std::stable_sort(renderers.begin(), renderers.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().z > b->transform().position().z;
    });
    const float k = camera->pixelsPerUnit();
    WorldDrawList quads;
    for (const WorldRenderer* r : renderers) {
        quads.clear();
        r->describeForDrawing(quads);
        for (const WorldQuad& w : quads.quads()) {
            Vector3 c = camera->WorldToScreenPoint(w.center.toVector3());
            QuadDraw q;
            q.rect = {c.x - w.size.x * k * 0.5f, screenHeight - c.y - w.size.y * k * 0.5f, w.size.x * k,
                      w.size.y * k};
            q.sprite = w.sprite;
            q.color = w.color;
            q.flipX = w.flipX;
            q.flipY = w.flipY;
            out.add(std::move(q));
        }
    }
}

void SceneRenderer::buildInterface(Engine& engine, DrawList& out) {
    LayoutRebuilder::rebuildAll(engine);
    const Display& display = engine.service<Display>();
    UiDrawContext ctx;
    ctx.screenHeight = static_cast<float>(display.height());
    UiWalker::walk(engine, [&](const UiNode& node) {
        if (node.group.alpha <= 0) return;
        ctx.alpha = node.group.alpha;
        ctx.clip = node.clip ? std::optional<Rect>(ctx.toScreen(*node.clip)) : std::nullopt;
        for (const auto& c : node.object->components()) {
            if (const auto* g = componentCast<Graphic>(c.get()); g && g->enabled()) g->populate(out, ctx);
        }
    });
}

void SceneRenderer::buildDrawList(Engine& engine, DrawList& out) {
    buildWorld(engine, out);
    buildInterface(engine, out);
}

Color SceneRenderer::background(Engine& engine) {
    const Camera* camera = Camera::mainOf(engine);
    return camera ? camera->backgroundColor : Color{0.12f, 0.12f, 0.14f, 1};
}

void SceneRenderer::render(Engine& engine, Painter& painter, const std::function<void(DrawList&)>& overlay) {
    DrawList list;
    buildDrawList(engine, list);
    if (overlay) overlay(list);
    painter.clear(background(engine));
    painter.paint(list);
}

}  // namespace platform
