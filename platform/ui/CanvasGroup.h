#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

class GameObject;

// Alpha, interactability and press blocking for a whole subtree. Groups multiply down the tree until a
// group that ignores its parents.
class CanvasGroup : public Component {
public:
    static void describe(TypeBuilder<CanvasGroup>& t);

    CanvasGroup();
    ~CanvasGroup() override;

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

    // The groups on one object and its parents, found once and kept until an object anywhere gets
    // another parent or a group is added or destroyed; their fields and enabled flags are read afresh
    // on every call. For widgets that ask every frame.
    class Chain {
    public:
        Effect effectOn(const GameObject& object);

    private:
        struct Link {
            const CanvasGroup* group;
            bool lastOnItsObject;
        };
        void collect(const GameObject& object);
        Effect apply() const;

        std::vector<Link> links_;
        const GameObject* object_ = nullptr;
        std::uint64_t seenParenting_ = 0;
        std::uint64_t seenGroups_ = 0;
    };

private:
    // Changes whenever a group is made or destroyed.
    static inline std::uint64_t groupStamp_ = 0;
};

}  // namespace platform
