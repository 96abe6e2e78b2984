#pragma once

#include <typeindex>

#include "core/registry/ePrefabs.h"
#include "platform/engine/Vector3.h"

class CONEntity;

// Takes a shooter's object from the pool and checks it is of the class the shooter calls. A kind
// the pool cannot make, or whose template carries another class, is a pairing error of the
// content: it is logged once per kind and the object goes straight back, so the shot is lost but
// nothing breaks.
class ShotPairing {
public:
    ShotPairing() = delete;

    // An object of the kind at the shooter's attack shoot point, when it is a T.
    template <class T>
    static T* take(ePrefabs kind, const CONEntity& shooter) {
        return take<T>(kind, shootPoint(shooter));
    }
    // An object of the kind at the point, when it is a T.
    template <class T>
    static T* take(ePrefabs kind, const platform::Vector3& at) {
        CONEntity* taken = takeFromPool(kind, at);
        if (auto* shot = dynamic_cast<T*>(taken)) return shot;
        reject(kind, taken, typeid(T));
        return nullptr;
    }

    // The shooter's attack shoot point ("ShootPosAtk"); its position without one.
    static platform::Vector3 shootPoint(const CONEntity& shooter);

private:
    static CONEntity* takeFromPool(ePrefabs kind, const platform::Vector3& at);
    static void reject(ePrefabs kind, CONEntity* taken, std::type_index wanted);
};
