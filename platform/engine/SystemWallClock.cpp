#include "platform/engine/SystemWallClock.h"

#include <chrono>

#include "platform/engine/LocalTime.h"

namespace platform {

double SystemWallClock::unixSeconds() const {
    using namespace std::chrono;
    double utc = duration<double>(system_clock::now().time_since_epoch()).count();
    // The local reading counted from 1970 as if it were UTC: the game's timers use the device's wall time.
    return utc + static_cast<double>(LocalUtcOffsetSeconds(static_cast<std::time_t>(utc)));
}

}  // namespace platform
