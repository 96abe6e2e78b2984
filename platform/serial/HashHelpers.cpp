/*
 * Chooses prime bucket counts for a hash table. Requests within the table get its first prime that
 * is large enough, larger ones are searched for among the odd numbers, and growth doubles the old
 * size before rounding up the same way.
 */
#include "platform/serial/HashHelpers.h"

#include <cmath>

namespace platform::serial {

namespace {
constexpr int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr int32_t kHashPrime = 101;
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

// Trial division can stop at the square root, since a composite number has a factor no larger than
// that. GetPrime passes only odd values above the last table entry, so 1 and negative numbers do
// not arrive here.
bool isPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    const auto limit = static_cast<int32_t>(std::sqrt(static_cast<double>(candidate)));
    for (int32_t divisor = 3; divisor <= limit; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}
}  // namespace

// The table must stay in ascending order, because the first match is returned: 0 gives 3 and 12
// gives 17.
int32_t HashHelpers::GetPrime(int32_t min) {
    for (int32_t prime : kPrimes)
        if (prime >= min) return prime;
    for (int64_t i = min | 1; i < INT32_MAX; i += 2) {
        const auto candidate = static_cast<int32_t>(i);
        if (isPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
    }
    // Reached when no candidate below INT32_MAX qualifies; min then comes back unchanged, prime or
    // not.
    return min;
}

int32_t HashHelpers::ExpandPrime(int32_t oldSize) {
    // Doubling in 64 bits lets the limit be tested before narrowing. A size of 7 becomes 14 and
    // then 17.
    const int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return GetPrime(static_cast<int32_t>(newSize));
}

}  // namespace platform::serial
