#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One argument of a composite format: the value types the game formats.
// Integers keep their width, because hexadecimal output depends on it.
class FormatArg {
public:
    enum class Kind { Int32, Int64, UInt64, Float, Double, Bool, String };

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t>)
        FormatArg(T value) {  // NOLINT: implicit on purpose, so Format("{0}", 3) reads naturally
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            kind_ = Kind::Int32;
            int_ = value;
        } else if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int64;
            int_ = value;
        } else if constexpr (sizeof(T) < 4) {
            kind_ = Kind::Int32;
            int_ = value;
        } else if constexpr (sizeof(T) == 4) {
            kind_ = Kind::Int64;
            int_ = value;
        } else {
            kind_ = Kind::UInt64;
            uint_ = value;
        }
    }
    FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* value) : kind_(Kind::String), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::String), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::String), text_(value) {}

    Kind kind() const { return kind_; }
    std::int64_t asInt64() const { return int_; }
    std::uint64_t asUInt64() const { return uint_; }
    float asFloat() const { return float_; }
    double asDouble() const { return double_; }
    bool asBool() const { return int_ != 0; }
    // Borrowed: valid while the formatted argument lives (the whole Format call).
    std::string_view asString() const { return text_; }

private:
    Kind kind_;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    float float_ = 0;
    double double_ = 0;
    std::string_view text_;
};

}  // namespace platform
