#pragma once

#include <cstdint>

namespace platform {

// A number that changes whenever any object gets another parent, so that a cache of what lies above an
// object can tell it is stale.
std::uint64_t parentingStamp();

}  // namespace platform
