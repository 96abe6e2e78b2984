#pragma once

#include <cstdint>

namespace platform::serial {

// The bucket-count rule of the reference class library's dictionary: sizes
// are primes from a fixed table, and growth takes the prime after twice the
// count. The stored form carries the bucket count, so it must match.
class HashHelpers {
public:
    static int32_t GetPrime(int32_t min);
    static int32_t ExpandPrime(int32_t oldSize);
};

}  // namespace platform::serial
