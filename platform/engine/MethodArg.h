#pragma once

#include <string>
#include <variant>

#include "platform/engine/Ref.h"

namespace platform {

class GameObject;
class Component;

// The one argument a method called by name may take (listener arguments in templates, Invoke).
using MethodArg =
    std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>, Ref<Component>>;

// What kind of argument a registered method takes.
enum class ArgKind { None, Bool, Int, Float, String, Object, Component };

const char* argKindName(ArgKind kind);

}  // namespace platform
