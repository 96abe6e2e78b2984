#pragma once

namespace platform {

// The device's date and time. Injectable so tests set the time of day; every Unix-second timer of the
// game reads it through the engine.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 of the clock's own reading (local time, no time-zone conversion).
    virtual double unixSeconds() const = 0;
};

}  // namespace platform
