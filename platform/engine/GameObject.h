#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {

class Engine;

// A scene object: a name, an active flag, a place in the hierarchy, a transform and components.
// activeInHierarchy is activeSelf of the object and of every parent. Objects are owned by their engine;
// hold them through Ref<GameObject>. Persistent root objects survive scene loads; hidden objects are
// engine-made helpers (singleton carriers) that tools leave out of listings.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active root object in the current engine.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Changes activeSelf; hooks of every object whose activeInHierarchy changes run before it returns.
    void SetActive(bool active);

    // Persistence belongs to root objects: asking it of a child marks the child's root.
    bool persistent() const;
    void setPersistent(bool persistent);
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    // Destroy was called; the object goes at the end of the frame.
    bool pendingDestroy() const;

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    Engine& engine() const { return *engine_; }
    // "Root/Frame/Hero", for messages.
    std::string path() const;

    // Adds a component. On an object active in the hierarchy its Awake and OnEnable run before this
    // returns. Adding a Transform subclass replaces the object's transform, keeping its placement.
    template <class T>
    T& AddComponent();
    // By registered type name; nullptr (logged) for unknown or abstract types.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const TypeInfo& type);

    // The first component that is a T, in the order they were added (the transform first).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class ObjectBuilder;

    GameObject(Engine& engine, std::string name);
    Component& attach(std::unique_ptr<Component> component, const TypeInfo* type);
    void replaceTransform(std::unique_ptr<Transform> transform, const TypeInfo* type);
    // Recomputes activeInHierarchy here and below and delivers the hooks of every change.
    void refreshActivity();
    bool wantsActive() const;
    void deliverEnable();
    void deliverDisable();
    void setParentRaw(GameObject* parent);
    std::vector<GameObject*>& siblings() const;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    std::string name_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::size_t storageIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool hidden_ = false;
    bool building_ = false;  // being filled from a template: no hooks yet
    bool destroyQueued_ = false;
    bool destroying_ = false;
};

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component subclass");
    const TypeInfo& type = TypeRegistry::add<T>();
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto created = std::make_unique<T>();
        T& result = *created;
        replaceTransform(std::move(created), &type);
        return result;
    } else {
        return static_cast<T&>(attach(std::make_unique<T>(), &type));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get())) result.push_back(match);
    }
    return result;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* match = dynamic_cast<T*>(c.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (GameObject* child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (T* match = g->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace platform
