/*
 * Gives callers the program's version as C text, taken from KORVANE_VERSION.
 */
#include "platform/Version.h"

namespace platform {
const char* version() { return KORVANE_VERSION; }
}  // namespace platform
