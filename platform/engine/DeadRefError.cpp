/*
 * Turns a dead or empty Ref's mangled type name into a readable error, logged and thrown.
 */
#include "platform/engine/DeadRefError.h"

#include <spdlog/spdlog.h>

#include "platform/engine/TypeName.h"

namespace platform {

DeadRefError::DeadRefError(const std::string& typeName)
    : std::logic_error("use of a destroyed or empty Ref<" + typeName + ">") {}

void DeadRefError::raise(const char* mangledTypeName) {
    std::string name = demangledTypeName(mangledTypeName);
    // Logged here because a handler may swallow the exception without reporting it.
    spdlog::error("use of a destroyed or empty Ref<{}>", name);
    throw DeadRefError(name);
}

}  // namespace platform
