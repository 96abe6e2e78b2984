#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"

namespace platform {

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& object) {
    Effect e;
    for (const GameObject* g = &object; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            auto* group = componentCast<CanvasGroup>(c.get());
            if (!group || !group->enabled()) continue;
            group->applyTo(e);
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

void CanvasGroup::applyTo(Effect& e) const {
    e.alpha *= alpha;
    if (!interactable && e.interactable) {
        e.interactable = false;
        if (!e.blocker) e.blocker = this;
    }
    if (!blocksRaycasts && e.blocksRaycasts) {
        e.blocksRaycasts = false;
        e.blocker = this;
    }
}

}  // namespace platform
