/*
 * Turns the variant argument of a call by name into what the method takes, or into an empty result
 * if it does not fit. Bools and strings need exactly their own alternative, while objects and
 * components can stand in for each other.
 */
#include "platform/engine/MethodArg.h"

#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
        case ArgKind::Component:
            return "a component";
    }
    return "?";
}

std::optional<bool> MethodArgTraits<bool>::from(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    return std::nullopt;
}

std::optional<std::string> MethodArgTraits<std::string>::from(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return std::nullopt;
}

// A component stands for the object it sits on. An empty or dead reference gives nullopt, not a
// null pointer inside the optional.
std::optional<GameObject*> MethodArgTraits<GameObject*>::from(const MethodArg& a) {
    if (auto* o = std::get_if<Ref<GameObject>>(&a)) {
        if (GameObject* g = o->get()) return g;
    }
    if (auto* c = std::get_if<Ref<Component>>(&a)) {
        if (Component* live = c->get()) return &live->gameObject();
    }
    return std::nullopt;
}

// An object stands for its first component of the wanted type. A component must be of that type
// itself: its object is not searched for a better one.
Component* componentArgument(const MethodArg& a, const TypeInfo& type) {
    // A component without type information matches nothing.
    auto matches = [&type](Component* c) { return c && c->typeInfo() && c->typeInfo()->isA(type); };
    if (auto* c = std::get_if<Ref<Component>>(&a)) {
        Component* live = c->get();
        return matches(live) ? live : nullptr;
    }
    if (auto* o = std::get_if<Ref<GameObject>>(&a)) {
        if (GameObject* g = o->get()) {
            for (const auto& c : g->components()) {
                if (matches(c.get())) return c.get();
            }
        }
    }
    return nullptr;
}

void reportBadMethodArgument(const TypeInfo::Method& method, const Component& target) {
    spdlog::error("method \"{}\" on {} takes {}; the call had none that fits", method.name,
                  target.gameObject().path(), argKindName(method.arg));
}

}  // namespace platform
