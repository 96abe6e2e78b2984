#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's local notifications (the daily reminder, the town's building reminders), all with the
// same small-icon tint and the service's default icon, and the stored date form of the reminder's
// last renewal: a signed 64-bit binary local date written as a decimal integer (bits 0-61 the time
// in UTC as 100-nanosecond ticks since 0001-01-01, bit 63 marking a local time).
class LocalPush {
public:
    LocalPush() = delete;

    static void Schedule(double delaySeconds, const std::string& title, const std::string& message);
    static void CancelAll();

    // `localSeconds` is a local clock reading counted as seconds since 1970-01-01 00:00;
    // `utcOffsetSeconds` is the local zone's distance from UTC at that moment.
    static std::string ToBinaryText(double localSeconds, std::int64_t utcOffsetSeconds);
    // The local reading the text stands for; nothing when it is not such a date.
    static std::optional<double> FromBinaryText(std::string_view text, std::int64_t utcOffsetSeconds);
    // The machine's current distance from UTC, in seconds.
    static std::int64_t LocalUtcOffset();
};
