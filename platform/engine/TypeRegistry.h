#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeName.h"

namespace platform {

template <class T>
class TypeBuilder;
class Component;
class Transform;

// The process-wide registry of component classes. A class describes itself once, in a static
//   static void describe(TypeBuilder<MyComponent>& t);
// and is registered under its C++ class name (without namespaces) the first time it is added, used as a
// base, or added to an object. Templates name components by these names.
class TypeRegistry {
public:
    // Registers T (once) and returns its entry. `name` overrides the class name.
    template <class T>
    static TypeInfo& add(std::string_view name = {});

    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    template <class T>
    static const TypeInfo* find() {
        return find(std::type_index(typeid(T)));
    }
    // The entry of a component's own class, or nullptr when that class was never registered.
    static const TypeInfo* of(const Component& component);
    static std::vector<const TypeInfo*> all();

private:
    struct Tables {
        std::vector<std::unique_ptr<TypeInfo>> types;
        std::unordered_map<std::string, TypeInfo*> byName;
        std::unordered_map<std::type_index, TypeInfo*> byType;
    };
    static Tables& tables();
    // Creates the entry, with Component (or Transform) as its base until describe says otherwise.
    static TypeInfo& create(std::string name, std::type_index type, bool isTransform);
    static const TypeInfo& componentInfo();
    static const TypeInfo& transformInfo();
};

template <class T>
TypeInfo& TypeRegistry::add(std::string_view name) {
    if (const TypeInfo* known = find<T>()) return const_cast<TypeInfo&>(*known);
    constexpr bool isTransform = std::is_base_of_v<Transform, T>;
    std::string typeName = name.empty() ? unqualifiedTypeName(typeid(T).name()) : std::string(name);
    TypeInfo& info = create(std::move(typeName), std::type_index(typeid(T)), isTransform);
    if constexpr (std::is_base_of_v<Transform, T> && !std::is_same_v<Transform, T>) {
        info.base_ = &transformInfo();
    } else if constexpr (!std::is_same_v<Component, T>) {
        info.base_ = &componentInfo();
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory_ = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) {
        TypeBuilder<T> builder(info);
        T::describe(builder);
    }
    return info;
}

}  // namespace platform

// add<T> runs T::describe through a TypeBuilder<T>.
#include "platform/engine/TypeBuilderDecl.h"
