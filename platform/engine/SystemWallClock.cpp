#include "platform/engine/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

double SystemWallClock::unixSeconds() const {
    using namespace std::chrono;
    double utc = duration<double>(system_clock::now().time_since_epoch()).count();
    std::time_t whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The local reading counted from 1970 as if it were UTC: the game's timers use the device's wall time.
    return utc + static_cast<double>(local.tm_gmtoff);
}

}  // namespace platform
