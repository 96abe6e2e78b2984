#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace platform {

// Free operations on the current engine's objects, as game code calls them.

// Destroys at the end of the frame (children with their parent). Null or dead handles are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
inline void Destroy(GameObject& object) {
    Destroy(&object);
}
template <class T>
void Destroy(const Ref<T>& object) {
    Destroy(object.get());
}
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::current().findObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::current().findObjectsOfType<T>(includeInactive);
}

}  // namespace platform

namespace platform {

class Template;

// Makes the objects of a template (see Template::instantiate) in the current engine.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// At a world position and rotation, optionally under a parent.
GameObject& Instantiate(const Template& original, const Vector3& position, float rotation,
                        Transform* parent = nullptr);
// Copies a live object with its children, components and their registered fields; references into the
// copied tree point at the copies. Without a parent the copy takes the original's world placement; with
// one it takes the original's local values, unless worldPositionStays keeps its world placement.
// Components of unregistered classes are left out (logged).
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, const Vector3& position, float rotation,
                        Transform* parent = nullptr);

}  // namespace platform
