#pragma once

#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"

namespace platform {

// A component as a T, or nullptr. A component's registry entry names its exact class, so whether that
// class is a T is worked out by dynamic_cast once per class and remembered: dynamic_cast on every
// component dominated a frame's walk over hundreds of interface objects.
template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    const TypeInfo* type = c->typeInfo();
    if (!type) return dynamic_cast<T*>(c);
    static std::unordered_map<const TypeInfo*, bool> known;
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

}  // namespace platform
