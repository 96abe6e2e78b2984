#pragma once

#include <vector>

namespace platform {

class GameObject;
class Component;

// The objects and components of one template instantiation by node index, so references compiled at
// load time resolve to the new copies.
class InstanceContext {
public:
    GameObject* object(int node) const { return objects[static_cast<std::size_t>(node)]; }
    // index -1 is the object's transform.
    Component* component(int node, int index) const;

    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
};

}  // namespace platform
