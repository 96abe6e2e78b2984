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
