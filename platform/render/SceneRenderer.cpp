/*
 * Gathers one frame in back-to-front order: the world first, then the interface over it. World
 * renderers and enabled skeletons are merged into one sorted list, described as quads in world
 * units, and projected through the main camera to pixels with y down. The interface pass brings
 * layouts up to date, then walks the UI nodes and lets each enabled graphic append its own items,
 * with a shared context carrying alpha and clip. Without a main camera the world adds nothing, but
 * the interface is still built.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ComponentList.h"
#include "platform/ui/Display.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {

// A battlefield skeleton draws as a placeholder one unit wide and 1.4 high
// (scaled with its object), named after its skeleton, or its object when it has none.
constexpr float kSkeletonWidth = 1.0f, kSkeletonHeight = 1.4f;

std::string skeletonLabel(const SkeletonComponent& s) {
    std::string name = s.skeletonName();
    return name.empty() ? s.gameObject().name() : name;
}

// One thing drawn in the world, for sorting: a world renderer or a skeleton.
struct WorldItem {
    int sortingOrder;
    float z;
    // Exactly one of the two pointers is set, and buildWorld chooses how to describe the item by
    // testing `renderer`.
    const WorldRenderer* renderer;
    const SkeletonAnimation* skeleton;
};

}  // namespace

void SceneRenderer::buildWorld(Engine& engine, DrawList& out) {
    const Camera* camera = Camera::mainOf(engine);
    if (!camera) return;
    const Display& display = engine.service<Display>();
    const float screenHeight = static_cast<float>(display.height());
    std::vector<WorldItem> items;
    for (WorldRenderer* r : engine.service<ComponentList<WorldRenderer>>().items()) {
        // A renderer can still be listed while its object waits to be destroyed; it must no longer
        // show.
        if (!r->gameObject().pendingDestroy())
            items.push_back({r->sortingOrder, r->transform().position().z, r, nullptr});
    }
    for (SkeletonAnimation* s : engine.findObjectsOfType<SkeletonAnimation>()) {
        // Skeletons count as sorting order 0, so they mix by depth with the renderers of that
        // order.
        if (s->enabled()) items.push_back({0, s->transform().position().z, nullptr, s});
    }
    // Lower order first, then larger z: (order 0, z 5), (0, 2), (1, 9) draw in that sequence. The
    // sort must be stable, since full ties keep the gathering order, with renderers ahead of
    // skeletons.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
    const float k = camera->pixelsPerUnit();
    WorldDrawList quads;
    for (const WorldItem& item : items) {
        // The list is reused from item to item; without clearing, earlier quads would be drawn
        // again.
        quads.clear();
        if (item.renderer) {
            item.renderer->describeForDrawing(quads);
        } else {
            Vector3 at = item.skeleton->transform().position();
            Vector3 scale = item.skeleton->transform().lossyScale();
            quads.add({{at.x, at.y},
                       {kSkeletonWidth * std::fabs(scale.x), kSkeletonHeight * std::fabs(scale.y)},
                       Sprite(skeletonLabel(*item.skeleton)),
                       item.skeleton->color(),
                       scale.x < 0});
        }
        for (const WorldQuad& w : quads.quads()) {
            Vector3 c = camera->WorldToScreenPoint(w.center.toVector3());
            QuadDraw q;
            // The projected centre has y up from the bottom, so it is taken from the screen
            // height, then moved half a size to the top left. With k = 50, a 2 x 1 quad centred at
            // (400, 300) on a screen 720 high gets x = 350, y = 395, width 100 and height 50.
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
    // Has to come before the walk, which reads the rectangles that the layouts set.
    LayoutRebuilder::rebuildAll(engine);
    const Display& display = engine.service<Display>();
    UiDrawContext ctx;
    ctx.screenHeight = static_cast<float>(display.height());
    UiWalker::walk(engine, [&](const UiNode& node) {
        if (node.group.alpha <= 0) return;
        ctx.alpha = node.group.alpha;
        // The context is shared by all nodes, so a node without a clip must reset it or it would
        // inherit the previous node's.
        ctx.clip = node.clip ? std::optional<Rect>(ctx.toScreen(*node.clip)) : std::nullopt;
        for (const auto& c : node.object->components()) {
            if (const auto* g = componentCast<Graphic>(c.get()); g && g->enabled()) g->populate(out, ctx);
            // A UI skeleton fills its rectangle with its placeholder.
            if (const auto* s = componentCast<SkeletonGraphic>(c.get()); s && s->enabled()) {
                if (const auto* rt = componentCast<RectTransform>(&node.object->transform())) {
                    QuadDraw q;
                    q.rect = ctx.toScreen(rt->worldRect());
                    q.sprite = Sprite(skeletonLabel(*s));
                    q.color = s->color();
                    // Graphics receive the group's alpha through the context; this quad is built
                    // here, so it is multiplied in by hand.
                    q.color.a *= ctx.alpha;
                    q.clip = ctx.clip;
                    out.add(std::move(q));
                }
            }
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

}  // namespace platform
