#pragma once

#include <stdexcept>
#include <string>

namespace platform::serial {

// Raised when a stored text or stream cannot be decoded; the message says
// what was wrong and where, so a damaged save can be diagnosed from the log.
class SerialError : public std::runtime_error {
public:
    explicit SerialError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform::serial
