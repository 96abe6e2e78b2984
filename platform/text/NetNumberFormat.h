#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The numeric format strings of the .NET runtime (Core 3.0 and later), invariant culture:
// standard "F" "N" "E" "G" "R" "P" "C" "D" "X" with an optional precision up to 99, and
// custom patterns ("0#", "#,##0", "0.#", "0.0E+0", "0%", sections with ';', quoted literals).
// Each call returns false when the format is not one the runtime accepts for that type; the
// text is then the value's default form, so callers can log and carry on.
class NetNumberFormat {
public:
    static bool formatInt(std::int64_t value, int bits, std::string_view format, std::string& out);
    static bool formatUInt(std::uint64_t value, std::string_view format, std::string& out);
    static bool formatDouble(double value, std::string_view format, std::string& out);
    static bool formatFloat(float value, std::string_view format, std::string& out);
};

}  // namespace platform
