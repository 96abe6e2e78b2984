/*
 * Reads the zone offset that localtime_r fills in, 7200 for UTC+2.
 */
#include "platform/engine/LocalTime.h"

namespace platform {

std::int64_t LocalUtcOffsetSeconds(std::time_t utc) {
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

}  // namespace platform
