#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::serial {

// Standard-alphabet Base64 with "=" padding and no line breaks, the form in
// which whole records are kept in the preference store.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Throws SerialError on a character outside the alphabet, bad padding or a
    // length that is not a multiple of four.
    static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace platform::serial
