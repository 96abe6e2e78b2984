/*
 * Keeps a tree of objects that own their components, and turns changes of activity into Awake,
 * OnEnable and OnDisable calls. SetActive leads to refreshActivity, which compares the wanted
 * state with the one last set, runs the hooks here and then descends into the children. A
 * component attached to an active object gets its hooks at once; otherwise they wait for
 * activation. Slot 0 of the components holds the transform, and setParentRaw keeps object and
 * transform parents in step. Hooks can change the tree or switch objects while they run, so state
 * is read again after them.
 */
#include "platform/engine/GameObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ParentingStamp.h"

namespace platform {
namespace {

// Raised on each setParentRaw call, even if the parent stays the same: a changed stamp means that
// something may have moved, not what.
std::uint64_t parentChanges = 0;

// Those to wake at the next change.
std::vector<Ref<Component>> parentingWatchers;

void countParentChange() {
    ++parentChanges;
    if (parentingWatchers.empty()) return;
    // Waking may ask again; those asks wait for the change after this one.
    std::vector<Ref<Component>> woken;
    woken.swap(parentingWatchers);
    for (const Ref<Component>& c : woken) {
        // A watcher destroyed since it asked gives null here and is dropped.
        if (Component* live = c.get()) live->wakeUpdates();
    }
}

}  // namespace

std::uint64_t parentingStamp() {
    return parentChanges;
}

// Good for one change only: the list is emptied when it fires, so a component must ask again to
// hear of the next.
void wakeAtNextParenting(Component& c) {
    parentingWatchers.emplace_back(c);
}

// The transform is wired by hand and not through attach, so it is not registered as a behaviour.
// activeInHierarchy_ is still false, so hooks wait for a refreshActivity.
GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->type_ = &TypeRegistry::add<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& g = Engine::current().createObject(std::move(name));
    if (parent) g.transform().SetParent(parent, false);
    return g;
}

// Only the root's flag counts: one left on an object that later gets a parent has no effect until
// it is a root again.
bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::setPersistent(bool persistent) {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = persistent;
}

// One marked ancestor is enough: in Root/Frame/Hero with Frame queued, Hero reports true and Root
// false.
bool GameObject::pendingDestroy() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (g->destroyQueued_ || g->destroying_) return true;
    }
    return false;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity();
}

// Reads the parent's current state, not its wanted one, so a parent must be refreshed before its
// children.
bool GameObject::wantsActive() const {
    return activeSelf_ && !building_ && !destroying_ && (parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActivity() {
    bool want = wantsActive();
    if (want == activeInHierarchy_) return;
    // Set before the hooks run, so that they see the new state and the delivery loops notice a
    // nested flip.
    activeInHierarchy_ = want;
    if (want) {
        deliverEnable();
    } else {
        deliverDisable();
    }
    // A hook may have flipped this object again; that nested change already refreshed the children.
    if (activeInHierarchy_ != want) return;
    // Hooks may reparent children, so a copy is walked and those that have left are skipped; self
    // turns null if this object is destroyed on the way.
    std::vector<GameObject*> kids = children_;
    Ref<GameObject> self(this);
    for (GameObject* child : kids) {
        if (!self) return;
        if (child->parent_ == this) child->refreshActivity();
    }
}

// Indexes are used because a hook may add components and reallocate the vector. Each flag is set
// before its call, so a nested pass does not deliver the same hook again.
void GameObject::deliverEnable() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (c == transform_) continue;
        // Awake comes once in a component's life, even for a disabled one; OnEnable also needs
        // enabled_.
        if (!c->awoken_) {
            c->awoken_ = true;
            engine_->callHook(*c, "Awake", [c] { c->Awake(); });
            if (!activeInHierarchy_) break;
        }
        if (c->enabled_ && !c->enableDelivered_ && !c->destroyQueued_) {
            c->enableDelivered_ = true;
            engine_->callHook(*c, "OnEnable", [c] { c->OnEnable(); });
            engine_->queueStart(*c);
        }
    }
}

void GameObject::deliverDisable() {
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        // Only a delivered OnEnable is answered by OnDisable. enabled_ stays as it was, so the
        // next activation enables the component again.
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            engine_->callHook(*c, "OnDisable", [c] { c->OnDisable(); });
        }
        // Leaving the hierarchy stops the routines for good; a running one is freed when it suspends.
        engine_->routines().stopOwned(*c);
    }
}

Component& GameObject::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component& c = *component;
    c.gameObject_ = this;
    c.type_ = type;
    components_.push_back(std::move(component));
    engine_->registerBehaviour(c);
    if (activeInHierarchy_) {
        c.awoken_ = true;
        engine_->callHook(c, "Awake", [&c] { c.Awake(); });
        // Awake may have switched the object off, or off and on again with OnEnable already
        // delivered, so everything is checked anew.
        if (activeInHierarchy_ && c.enabled_ && !c.enableDelivered_) {
            c.enableDelivered_ = true;
            engine_->callHook(c, "OnEnable", [&c] { c.OnEnable(); });
            engine_->queueStart(c);
        }
    }
    return c;
}

void GameObject::replaceTransform(std::unique_ptr<Transform> transform, const TypeInfo* type) {
    transform->gameObject_ = this;
    transform->type_ = type;
    transform->copyFrom(*transform_);
    // The old transform's handle dies and children refer to the new one: for its watchers, a move.
    transform->parent_ = transform_->parent_;
    transform->watched_ = transform_->watched_;
    transform_->moved();
    // Child transforms hold plain pointers to the old transform, which dies when the front slot is
    // assigned below; they must be redirected first.
    for (GameObject* child : children_) child->transform_->parent_ = transform.get();
    engine_->forgetComponent(*components_.front());
    transform_ = transform.get();
    components_.front() = std::move(transform);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (!type) {
        spdlog::error("no component type \"{}\" to add to {}", typeName, path());
        return nullptr;
    }
    return AddComponent(*type);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> created = type.create();
    if (!created) {
        spdlog::error("component type \"{}\" cannot be created (abstract)", type.name());
        return nullptr;
    }
    if (type.isTransform()) {
        auto* t = static_cast<Transform*>(created.release());
        replaceTransform(std::unique_ptr<Transform>(t), &type);
        return t;
    }
    return &attach(std::move(created), &type);
}

// The answer follows parent_, so setParentRaw asks once before changing it and once after.
std::vector<GameObject*>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : engine_->roots_;
}

void GameObject::setParentRaw(GameObject* parent) {
    // Searched from the end: objects that change parents often (pooled ones) were put last when they
    // last moved, and the siblings after them are the ones that shift.
    std::vector<GameObject*>& old = siblings();
    // base() of a reverse iterator points one past its element: in [A, B, C] with at on B,
    // at.base() is C and next(at).base() is B, the one to erase.
    if (auto at = std::find(old.rbegin(), old.rend(), this); at != old.rend())
        old.erase(std::next(at).base());
    parent_ = parent;
    countParentChange();
    siblings().push_back(this);
    transform_->parentChanged(parent ? parent->transform_ : nullptr);
}

}  // namespace platform
