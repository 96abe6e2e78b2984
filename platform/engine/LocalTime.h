#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// How far the device's local time is ahead of UTC at that instant, in seconds (daylight saving
// included).
std::int64_t LocalUtcOffsetSeconds(std::time_t utc);

}  // namespace platform
