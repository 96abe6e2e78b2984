#pragma once

#include <string>

namespace platform {

// The C++ class name of a mangled type name without its namespaces ("platform::Transform" -> "Transform").
std::string unqualifiedTypeName(const char* mangledTypeName);
// The full demangled name, for messages.
std::string demangledTypeName(const char* mangledTypeName);

}  // namespace platform
