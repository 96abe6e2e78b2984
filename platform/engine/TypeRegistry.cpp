/*
 * Holds the registry's tables and the part of registration that needs no template: add<T> has the
 * entry created here, then sets its base and factory and runs describe on it. The types vector
 * owns the entries through unique_ptr and both maps point to them, so an entry keeps its address
 * while more classes register.
 */
#include "platform/engine/TypeRegistry.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

// A function-local static is built on first use, so classes can register during static
// initialization in any order.
TypeRegistry::Tables& TypeRegistry::tables() {
    static Tables instance;
    return instance;
}

TypeInfo& TypeRegistry::create(std::string name, std::type_index type, bool isTransform) {
    Tables& t = tables();
    auto info = std::make_unique<TypeInfo>(name, type);
    info->isTransform_ = isTransform;
    TypeInfo& result = *info;
    t.types.push_back(std::move(info));
    // The entry is findable by type before describe runs, so a describe that names its own class,
    // as a method's component argument for instance, gets this entry instead of registering again
    // without end.
    t.byType.emplace(type, &result);
    // Two classes of one name (in different namespaces) cannot both be named in templates.
    if (!t.byName.emplace(name, &result).second) {
        // The first class keeps the name; this one is still reachable by its C++ type.
        spdlog::warn("component type name \"{}\" is taken; {} is not findable by name", name, type.name());
    }
    return result;
}

const TypeInfo& TypeRegistry::componentInfo() {
    return add<Component>();
}
const TypeInfo& TypeRegistry::transformInfo() {
    return add<Transform>();
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    // Registers the two built-in classes first, so their names resolve even before anything has
    // used them.
    componentInfo();
    transformInfo();
    const Tables& t = tables();
    auto it = t.byName.find(std::string(name));
    return it == t.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    const Tables& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::of(const Component& component) {
    // Prefers the entry the component already carries and saves the map lookup; otherwise searches
    // by the object's typeid.
    return component.typeInfo() ? component.typeInfo() : find(std::type_index(typeid(component)));
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> result;
    // Registration order, in which a subclass can precede its base, because add creates the entry
    // before it resolves the base.
    for (const auto& t : tables().types) result.push_back(t.get());
    return result;
}

}  // namespace platform
