/*
 * Recomputes layout for one subtree or for the trees of all root canvases, in two complete walks:
 * sizes, then positions.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {

void fitChildrenFirst(GameObject& object) {
    // An inactive object ends the walk for its whole branch, as nothing below it can be active in
    // the hierarchy.
    if (!object.activeInHierarchy()) return;
    for (GameObject* child : object.children()) fitChildrenFirst(*child);
    for (const auto& c : object.components()) {
        if (auto* f = componentCast<ContentSizeFitter>(c.get()); f && f->enabled()) f->fit();
    }
}

void arrangeParentsFirst(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* g = componentCast<LayoutGroup>(c.get()); g && g->enabled()) g->arrange();
    }
    for (GameObject* child : object.children()) arrangeParentsFirst(*child);
}

void rebuildTree(GameObject& root) {
    fitChildrenFirst(root);
    arrangeParentsFirst(root);
}

}  // namespace

// Starts at the given object, so fitters and groups above it are not run.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    rebuildTree(root.gameObject());
}

// Objects deeper in a tree are reached by the recursion, so the root canvases are enough as
// starting points.
void LayoutRebuilder::rebuildAll(const Engine& engine) {
    for (Canvas* canvas : UiWalker::rootCanvases(engine)) rebuildTree(canvas->gameObject());
}

}  // namespace platform
