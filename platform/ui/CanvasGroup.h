#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

class GameObject;

// Alpha, interactability and press blocking for a whole subtree. Groups multiply down the tree until a
// group that ignores its parents.
class CanvasGroup : public Component {
public:
    static void describe(TypeBuilder<CanvasGroup>& t);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on an object and its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        // The group that made interactable or blocksRaycasts false, for messages.
        const CanvasGroup* blocker = nullptr;
    };
    static Effect effectOn(const GameObject& object);
    // Folds this group into the effect of the groups above it.
    void applyTo(Effect& effect) const;
};

}  // namespace platform
