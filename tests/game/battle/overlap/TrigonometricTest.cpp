/*
 * Checks the table of sines by whole degree that genData fills, and getSin's lookup in it. The
 * table is static, so each test fills it before reading.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "battle/overlap/Trigonometric.h"

namespace {

TEST(Trigonometric, LooksUpTheAngleRoundedUpToAWholeDegreeWithinOneTurn) {
    Trigonometric::genData();
    struct Case {
        float angle;
        int degree;
    };
    // Rounding up comes before the wrap: 359.5 becomes 360 and then 0, -0.5 becomes 0, and -90
    // wraps to 270.
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{89.2f, 90}, Case{359.5f, 0}, Case{450, 90},
                          Case{-90, 270}, Case{-0.5f, 0}, Case{-720, 0}}) {
        EXPECT_EQ(Trigonometric::getSin(c.angle), Trigonometric::sin[c.degree]) << c.angle;
    }
    EXPECT_FLOAT_EQ(Trigonometric::sin[90], 1.0f);
    EXPECT_FLOAT_EQ(Trigonometric::sin[270], -1.0f);
}

TEST(Trigonometric, EveryEntryIsTheNearestFloatToTheSineOfItsSinglePrecisionAngle) {
    Trigonometric::genData();
    for (int i = 0; i < 360; ++i) {
        const float radians = static_cast<float>(i) * 3.1415927f / 180.0f;
        const long double exact = std::sin(static_cast<long double>(radians));
        const float entry = Trigonometric::sin[i];
        const long double error = std::fabs(entry - exact);
        // Neither neighbouring float may lie closer to the reference, which starts from the same
        // single-precision radians.
        EXPECT_LE(error, std::fabs(std::nextafter(entry, 2.0f) - exact)) << i;
        EXPECT_LE(error, std::fabs(std::nextafter(entry, -2.0f) - exact)) << i;
    }
}

}  // namespace
