#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/DeadRefError.h"
#include "platform/engine/Object.h"

namespace platform {

// A handle to a scene object or component that reads as null once its object has been destroyed.
// Registries, cached targets and callbacks hold Refs, never raw pointers. Dereferencing an empty or dead
// Ref logs and throws DeadRefError (caught by the frame loop) instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->handleId() : HandleId{}) {}
    Ref(T& object) : id_(static_cast<const Object&>(object).handleId()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    // The object, or nullptr when empty or destroyed.
    T* get() const { return static_cast<T*>(Object::resolve(id_)); }

    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    // Needs no complete T, so a registry of forward-declared classes can be tested for life.
    explicit operator bool() const { return Object::resolve(id_) != nullptr; }

    // A Ref to the same object as a subtype, or empty when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Compares identity; two dead handles of different objects stay different.
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return !*this; }
    HandleId handleId() const { return id_; }

private:
    T& checked() const {
        T* object = get();
        if (!object) DeadRefError::raise(typeid(T).name());
        return *object;
    }

    HandleId id_;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{r.handleId().index} << 32) |
                                          r.handleId().generation);
    }
};
