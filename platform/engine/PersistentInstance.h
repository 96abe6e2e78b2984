#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Ref.h"

namespace platform {

// The one live component of a kind that is kept across scene loads (the game's managers). The
// first copy to wake claims the place; a later copy destroys its own object.
template <class T>
class PersistentInstance {
public:
    // The live one; else one found in the loaded scenes; else one made by `make` (by default a
    // hidden object named `name` carrying a new T).
    static T& get(const std::string& name, const std::function<T&()>& make = {}) {
        if (T* live = instance_.get()) return *live;
        if (T* found = FindObjectOfType<T>()) {
            instance_ = found;
            return *found;
        }
        if (make) return make();
        GameObject& object = GameObject::Create(name);
        object.setHidden(true);
        return object.AddComponent<T>();
    }

    // The live one or nullptr; never makes one.
    static T* current() { return instance_.get(); }

    // From T's Awake: true when `self` is now the instance (kept across scene loads); false when
    // another one lives, in which case self's object is on its way out.
    static bool claim(T& self) {
        if (instance_ && instance_.get() != &self) {
            Destroy(self.gameObject());
            return false;
        }
        instance_ = &self;
        DontDestroyOnLoad(self.gameObject());
        return true;
    }

    // From T's OnDestroy.
    static void release(T& self) {
        if (instance_.get() == &self) instance_ = nullptr;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace platform
