/*
 * Checks rounding of doubles and floats to whole numbers, to a number of decimal digits and to
 * int. The digit versions scale by a power of ten, round and scale back, so a tie is judged on the
 * scaled product and not on the decimal as written. The int versions clamp out-of-range input.
 */
#include "platform/text/NetRound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::NetRound;

namespace {

TEST(NetRound, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        double expected;
    };
    // The values beside 2.5 are its nearest doubles, so only the exact half may count as a tie.
    // Zero compares equal to -0.0, so the sign of that result is not checked.
    const Case cases[] = {{0.5, 0},
                          {1.5, 2},
                          {2.5, 2},
                          {3.5, 4},
                          {-0.5, -0.0},
                          {-1.5, -2},
                          {-2.5, -2},
                          {2.4999999999999996, 2},
                          {2.5000000000000004, 3},
                          {1e300, 1e300}};
    for (const Case& c : cases) EXPECT_EQ(NetRound::RoundHalfEven(c.value), c.expected) << c.value;
}

// 1.35 becomes 13.5, goes to the even 14 and returns as 1.4. The last row has no fraction left to
// round and must come back unchanged.
TEST(NetRound, RoundToDigitsScalesFirst) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {1.25, 1, 1.2},
        {1.35, 1, 1.4},    // 13.5 after scaling
        {1.05, 1, 1.0},    // 10.5 after scaling
        {2.135, 2, 2.13},  // 213.49999999999997 after scaling
        {2.675, 2, 2.68},  // 2.67499... scales to exactly 267.5
        {2.5, 0, 2},
        {1.23456, 20, 1.23456},  // digits clamp to 15
        {12345678901234567.0, 1, 12345678901234567.0},
    };
    for (const Case& c : cases) EXPECT_EQ(NetRound::Round(c.value, c.digits), c.expected) << c.value;
}

TEST(NetRound, RoundToDigitsAwayFromZero) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {1.25, 1, 1.3},       {-1.25, 1, -1.3}, {1.05, 1, 1.1},  // 10.5 after scaling
        {759.375, 2, 759.38},                                    // exactly 75937.5 after scaling
        {2.135, 2, 2.13},                                        // 213.49999999999997 after scaling
        {14.280499, 1, 14.3}, {2.5, 0, 3},      {12345678901234567.0, 1, 12345678901234567.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetRound::RoundAwayFromZero(c.value, c.digits), c.expected) << c.value;
}

// C++ leaves an out-of-range cast to int undefined, so the limits and 0 for NaN are fixed here.
TEST(NetRound, RoundToIntSaturates) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {2.4999998f, 2},
        {3e9f, std::numeric_limits<int>::max()},
        {-3e9f, std::numeric_limits<int>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NetRound::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(NetRound::RoundToInt(2147483646.5), 2147483646);
    EXPECT_EQ(NetRound::TruncateToInt(-7.9), -7);
    EXPECT_EQ(NetRound::TruncateToInt(1e20), std::numeric_limits<int>::max());
}

}  // namespace
