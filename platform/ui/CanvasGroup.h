#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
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
    bool blocksRaycasts = true;
    // What a selectable reads of a group goes through setters, so that it learns of every change.
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { changeFlag(interactable_, value); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { changeFlag(ignoreParentGroups_, value); }

    // Changes whenever a group is made, destroyed, enabled or disabled, or its interactable or
    // ignoreParentGroups changes: what a widget's interactability depends on apart from the parenting.
    static std::uint64_t stamp() { return stateStamp_; }
    // Wakes the component (Component::wakeUpdates) at the next change of the stamp, once per ask: a
    // component that keeps the stamp it asked at asks again only after the stamp moved.
    static void wakeAtNextChange(Component& c);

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
    // on every call. For widgets that ask often.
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void changeFlag(bool& flag, bool value) {
        if (flag == value) return;
        flag = value;
        countChange();
    }
    static void countChange();

    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
    // Changes whenever a group is made or destroyed: what a chain of groups depends on.
    static inline std::uint64_t groupStamp_ = 0;
    static inline std::uint64_t stateStamp_ = 0;
    static inline std::vector<Ref<Component>> watchers_;
};

}  // namespace platform
