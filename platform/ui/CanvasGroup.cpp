/*
 * Folds the enabled groups on an object and its parents into one Effect, and wakes watchers when a
 * group's state changes. Two shared counters drive this: groupStamp_ moves when a group is made or
 * destroyed and makes cached chains stale, while stateStamp_ also moves on enabling, disabling and
 * flag changes. Writing alpha or blocksRaycasts moves neither.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParentingStamp.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ComponentCast.h"

namespace platform {

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups,
                  &CanvasGroup::setIgnoreParentGroups);
}

CanvasGroup::CanvasGroup() {
    ++groupStamp_;
    countChange();
}

CanvasGroup::~CanvasGroup() {
    // Makes each Chain collect again before its next use, as its links hold raw pointers to
    // groups.
    ++groupStamp_;
    countChange();
}

void CanvasGroup::OnEnable() {
    countChange();
}

void CanvasGroup::OnDisable() {
    countChange();
}

void CanvasGroup::wakeAtNextChange(Component& c) {
    watchers_.emplace_back(c);
}

void CanvasGroup::countChange() {
    ++stateStamp_;
    if (watchers_.empty()) return;
    // Waking may ask again; those asks wait for the change after this one.
    std::vector<Ref<Component>> woken;
    woken.swap(watchers_);
    for (const Ref<Component>& c : woken) {
        if (Component* live = c.get()) live->wakeUpdates();
    }
}

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& object) {
    // Walks the parents on every call; a caller that asks often should keep its own Chain.
    return Chain().effectOn(object);
}

void CanvasGroup::applyTo(Effect& e) const {
    e.alpha *= alpha;
    if (!interactable_ && e.interactable) {
        e.interactable = false;
        // The walk goes upwards, so the nearest group to turn interactable off is kept, but one
        // that turns blocksRaycasts off replaces it.
        if (!e.blocker) e.blocker = this;
    }
    if (!blocksRaycasts && e.blocksRaycasts) {
        e.blocksRaycasts = false;
        e.blocker = this;
    }
}

CanvasGroup::Effect CanvasGroup::Chain::effectOn(const GameObject& object) {
    if (object_ != &object || seenParenting_ != parentingStamp() || seenGroups_ != groupStamp_) {
        collect(object);
    }
    return apply();
}

void CanvasGroup::Chain::collect(const GameObject& object) {
    links_.clear();
    for (const GameObject* g = &object; g; g = g->parent()) {
        const std::size_t first = links_.size();
        for (const auto& c : g->components()) {
            if (const auto* group = componentCast<CanvasGroup>(c.get())) links_.push_back({group, false});
        }
        if (links_.size() > first) links_.back().lastOnItsObject = true;
    }
    object_ = &object;
    seenParenting_ = parentingStamp();
    seenGroups_ = groupStamp_;
}

CanvasGroup::Effect CanvasGroup::Chain::apply() const {
    // Every group of an object counts; one that ignores its parents ends the walk after its object.
    Effect e;
    bool stop = false;
    for (const Link& link : links_) {
        if (link.group->enabled()) {
            link.group->applyTo(e);
            stop = stop || link.group->ignoreParentGroups_;
        }
        // Stops only at an object's last group: if A and B share an object and A ignores its
        // parents, B still counts. The test sits outside the enabled check, so a disabled last
        // group still ends the walk.
        if (stop && link.lastOnItsObject) break;
    }
    return e;
}

}  // namespace platform
