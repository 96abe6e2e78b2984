/*
 * Gives scripts access to the selected object while storing none itself: reads and writes go to
 * the engine's PointerRouter service, so the event systems of one engine share a single selection.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/PointerRouter.h"

namespace platform {

void EventSystem::describe(TypeBuilder<EventSystem>& t) {
    t.field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return nullptr;
    // A disabled event system is passed over rather than ending the search, so a later enabled one
    // can still be returned.
    for (EventSystem* e : engine->findObjectsOfType<EventSystem>()) {
        if (e->enabled()) return e;
    }
    return nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return engine().service<PointerRouter>().selected();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    engine().service<PointerRouter>().setSelected(selected);
}

}  // namespace platform
