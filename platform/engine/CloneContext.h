#pragma once

#include <unordered_map>

#include "platform/engine/Ref.h"

namespace platform {

// Maps the objects and components of a copied live object to their copies: a reference into the
// copied tree points at the copy, one outside it stays as it was.
class CloneContext {
public:
    template <class T>
    Ref<T> remap(const Ref<T>& source) const {
        T* object = source.get();
        if (!object) return source;
        auto it = copies.find(static_cast<const Object*>(object));
        return it == copies.end() ? source : Ref<T>(static_cast<T*>(it->second));
    }

    std::unordered_map<const Object*, Object*> copies;
};

}  // namespace platform
