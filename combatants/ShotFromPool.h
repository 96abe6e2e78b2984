#pragma once

#include "battle/actors/CONEntity.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace shot_from_pool {
// The pool's object of the kind at the point, enabled; nullptr without a pool or a template.
CONEntity* take(ePrefabs kind, const platform::Vector3& at);
// Logs, once per kind, that the kind's object is missing or not of the class the shooter calls, and
// gives back what was taken.
void pairingError(ePrefabs kind, CONEntity* taken, const platform::TypeInfo* wanted);
}  // namespace shot_from_pool

// A shot, area or stone of the kind taken from the pool at the point, as the class the shooter
// calls. A template paired with the wrong kind (or none) costs that shot only: it is logged once per
// kind, the object goes back to the pool, and nullptr is returned.
template <class T>
T* takeShot(ePrefabs kind, const platform::Vector3& at) {
    CONEntity* taken = shot_from_pool::take(kind, at);
    if (T* shot = dynamic_cast<T*>(taken)) return shot;
    shot_from_pool::pairingError(kind, taken, platform::TypeRegistry::find<T>());
    return nullptr;
}
