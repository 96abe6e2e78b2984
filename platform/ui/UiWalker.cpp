#include "platform/ui/UiWalker.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void visitTree(GameObject& object, UiNode inherited, const std::function<void(const UiNode&)>& visit) {
    if (!object.activeInHierarchy()) return;
    UiNode node = inherited;
    node.object = &object;
    auto* rt = dynamic_cast<RectTransform*>(&object.transform());
    if (rt) rt->syncSelf();
    for (const auto& c : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) {
            if (group->ignoreParentGroups) node.group = {};
            group->applyTo(node.group);
        }
    }
    if (rt) {
        const auto* mask = object.GetComponent<RectMask2D>();
        if (mask && mask->enabled()) {
            Rect r = rt->worldRect();
            node.clip = node.clip ? node.clip->Intersect(r) : r;
        }
    }
    visit(node);
    for (GameObject* child : object.children()) visitTree(*child, node, visit);
}

}  // namespace

std::vector<Canvas*> UiWalker::rootCanvases(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine.findObjectsOfType<Canvas>()) {
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void UiWalker::walk(const Engine& engine, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : rootCanvases(engine)) {
        canvas->fitToScreen();
        visitTree(canvas->gameObject(),
                  UiNode{.object = &canvas->gameObject(), .canvas = canvas, .group = {}, .clip = {}}, visit);
    }
}

}  // namespace platform
