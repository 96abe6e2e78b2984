#pragma once

namespace platform {
// The version the program reports ("1.8.0").
const char* version();
}  // namespace platform
