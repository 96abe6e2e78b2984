/*
 * Passes local notifications to the engine's service and converts local clock readings to and from
 * a stored date text. ToBinaryText subtracts the zone offset and FromBinaryText adds it back, so a
 * reading survives the round trip when both get the same offset.
 */
#include "core/util/LocalPush.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "platform/engine/LocalTime.h"
#include "platform/services/EngineServices.h"

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000;
// 10000-01-01: the end of the dates the form holds.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;
constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;

}  // namespace

void LocalPush::Schedule(double delaySeconds, const std::string& title, const std::string& message) {
    platform::NotificationRequest request;
    request.delaySeconds = delaySeconds;
    request.title = title;
    request.message = message;
    request.smallIconTint = {0.0f, 0.6f, 1.0f, 1.0f};
    request.iconKind = 0;
    request.silent = false;
    platform::EngineServices::current().notifications().schedule(request);
}

void LocalPush::CancelAll() {
    platform::EngineServices::current().notifications().cancelAll();
}

std::string LocalPush::ToBinaryText(double localSeconds, std::int64_t utcOffsetSeconds) {
    const auto local =
        static_cast<std::int64_t>(std::llround((localSeconds)*kTicksPerSecond)) + kUnixEpochTicks;
    std::int64_t ticks = local - utcOffsetSeconds * kTicksPerSecond;
    // A moment whose UTC time falls before year 1 has negative ticks; adding 2^62 fits it into
    // bits 0-61, and FromBinaryText takes it off again.
    if (ticks < 0) ticks += kTicksCeiling;
    // Bit 63 is the sign bit, so the text is a negative number: 1970-01-01 00:00 UTC becomes
    // -8602016068854775808.
    const auto binary = static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
    return std::to_string(binary);
}

std::optional<double> LocalPush::FromBinaryText(std::string_view text, std::int64_t utcOffsetSeconds) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // The whole text must be one number that fits 64 bits: an empty text, "12x" or a leading space
    // gives nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    std::int64_t ticks = binary & kTicksMask;
    if ((static_cast<std::uint64_t>(binary) & kLocalMask) != 0) {
        // Ticks within a day of 2^62 can only be a wrapped negative value, since a zone offset is
        // shorter than a day.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        ticks += utcOffsetSeconds * kTicksPerSecond;
    }
    return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

std::int64_t LocalPush::LocalUtcOffset() {
    return platform::LocalUtcOffsetSeconds(std::time(nullptr));
}
