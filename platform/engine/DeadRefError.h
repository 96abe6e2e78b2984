#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown (after logging) when code dereferences a Ref whose object is gone. The frame loop catches it
// around every hook and routine step, so the fault is reported and the frame goes on.
class DeadRefError : public std::logic_error {
public:
    explicit DeadRefError(const std::string& typeName);

    // Logs the use of a dead handle of the given type and throws.
    [[noreturn]] static void raise(const char* mangledTypeName);
};

}  // namespace platform
