/*
 * Visits the active objects under each root canvas in draw order, handing the visitor what each
 * one inherits. Canvases are sorted first, then each tree is walked parent before children. The
 * canvas group effect and the mask clip build up on the way down.
 */
#include "platform/ui/UiWalker.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ComponentList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void visitTree(GameObject& object, UiNode inherited, bool parentSynced,
               const std::function<void(const UiNode&)>& visit) {
    // An inactive object cuts off its whole subtree.
    if (!object.activeInHierarchy()) return;
    // A copy, so what one branch adds never reaches its siblings.
    UiNode node = inherited;
    node.object = &object;
    auto* rt = componentCast<RectTransform>(&object.transform());
    if (rt) rt->syncSelf(parentSynced);
    for (const auto& c : object.components()) {
        if (auto* group = componentCast<CanvasGroup>(c.get()); group && group->enabled()) {
            // Dropping the inherited effect must come before applyTo, so the group's own settings
            // still count.
            if (group->ignoreParentGroups()) node.group = {};
            group->applyTo(node.group);
        }
        if (const auto* mask = componentCast<RectMask2D>(c.get()); mask && mask->enabled() && rt) {
            Rect r = rt->worldRect();
            // Nested masks only narrow the clip: spans 0 to 100 and 50 to 150 leave 50 to 100.
            node.clip = node.clip ? node.clip->Intersect(r) : r;
        }
    }
    visit(node);
    for (GameObject* child : object.children()) visitTree(*child, node, rt != nullptr, visit);
}

}  // namespace

std::vector<Canvas*> UiWalker::rootCanvases(const Engine& engine) {
    std::vector<Canvas*> roots;
    auto* list = engine.findService<ComponentList<Canvas>>();
    if (!list) return roots;
    for (Canvas* c : list->items()) {
        if (c->gameObject().activeInHierarchy() && !c->gameObject().pendingDestroy() && c->isRootCanvas())
            roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their list order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void UiWalker::walk(const Engine& engine, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : rootCanvases(engine)) {
        // Comes before the walk, which reads rectangles below this canvas.
        canvas->fitToScreen();
        visitTree(canvas->gameObject(),
                  UiNode{.object = &canvas->gameObject(), .canvas = canvas, .group = {}, .clip = {}}, false,
                  visit);
    }
}

}  // namespace platform
