#pragma once

#include <string>
#include <vector>

namespace platform {

class Component;
class Engine;
class GameObject;
class Transform;
class TypeInfo;

// Makes a tree of objects without running hooks, then brings it to life at once, so templates and
// copies are complete (fields and references set) before any Awake sees them.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Engine& engine) : engine_(engine) {}

    GameObject& create(std::string name, GameObject* parent);
    // Adds a component (a transform class replaces the object's transform).
    Component* add(GameObject& object, const TypeInfo& type, bool enabled);
    // Places the root (see Template::instantiate) and wakes the tree: Awake and OnEnable, parent first.
    GameObject& finish(GameObject& root, Transform* parent, bool worldPositionStays);

private:
    Engine& engine_;
    std::vector<GameObject*> made_;
};

}  // namespace platform
