/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit value and cutting it
 * into four 6-bit digits, or the reverse. The decode table is built at compile time from the
 * encoder's alphabet, so the two directions cannot drift apart.
 */
#include "platform/serial/Base64.h"

#include <array>

#include <fmt/format.h>

#include "platform/serial/SerialError.h"

namespace platform::serial {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1. That includes '=', which is why Decode has to test for
// padding before it looks a character up.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();
}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes may remain. The single byte 0xFF gives v = 0xFF0000, digits 63 and 48, and
    // so "/w==".
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw SerialError(fmt::format("Base64: length {} is not a multiple of 4", text.size()));
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Only the last two places of the final group may hold padding; an '=' elsewhere
            // reaches the table and is rejected.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            // The cast keeps the index in 0..255 where char is signed.
            const int8_t d = kDecode[static_cast<uint8_t>(c)];
            // The pad test rejects a digit after padding, as in "AA=A".
            if (d < 0 || pad > 0)
                throw SerialError(fmt::format("Base64: invalid character at position {}", i + k));
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Each padding character takes away one output byte: "/w==" has pad 2 and yields only
        // 0xFF.
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

}  // namespace platform::serial
