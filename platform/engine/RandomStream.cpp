/*
 * Expands a 64-bit seed into four state words and derives every kind of draw from nextUInt, so
 * results repeat only for the same seed and the same order of calls.
 */
#include "platform/engine/RandomStream.h"

namespace platform {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomStream::setSeed(std::uint64_t seed) {
    // splitMix advances seed through its reference, so the two results come from different inputs
    // and cannot both be zero; an all-zero state would yield zeros forever.
    std::uint64_t a = splitMix(seed), b = splitMix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomStream::nextUInt() {
    std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int RandomStream::range(int min, int max) {
    // An empty range returns without drawing, so the stream does not advance.
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by its high bits: for range(0, 6), a draw of 2^31 gives 2^31 * 6 / 2^32 = 3.
    std::uint64_t offset = (static_cast<std::uint64_t>(nextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomStream::value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets both 0 and 1 come out.
    return static_cast<float>(nextUInt() >> 8) / 16777215.0f;
}

float RandomStream::range(float min, float max) {
    float t = value();
    // Weighted this way both ends come out exactly.
    return min * (1.0f - t) + max * t;
}

Vector3 RandomStream::insideUnitSphere() {
    for (;;) {
        Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        // Points in the cube's corners are rejected to keep the spread even, so the number of
        // draws varies, three per try.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace platform
