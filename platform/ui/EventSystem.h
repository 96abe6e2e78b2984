#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

class GameObject;

// The scene's settings for pointer routing (the drag threshold) and its selected object. Routing itself
// is the engine's PointerRouter, so an interface without an EventSystem object still takes presses with
// the default threshold.
class EventSystem : public Component {
public:
    static void describe(TypeBuilder<EventSystem>& t);

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    // The first active and enabled event system, or nullptr.
    static EventSystem* current();
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* selected);
};

}  // namespace platform
