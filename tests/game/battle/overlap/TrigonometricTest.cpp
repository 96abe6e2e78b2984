#include <gtest/gtest.h>

#include "battle/overlap/Trigonometric.h"

namespace {

TEST(Trigonometric, LooksUpTheAngleRoundedUpToAWholeDegreeWithinOneTurn) {
    Trigonometric::genData();
    struct Case {
        float angle;
        int degree;
    };
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{89.2f, 90}, Case{359.5f, 0}, Case{450, 90},
                          Case{-90, 270}, Case{-0.5f, 0}, Case{-720, 0}}) {
        EXPECT_EQ(Trigonometric::getSin(c.angle), Trigonometric::sin[c.degree]) << c.angle;
    }
    EXPECT_FLOAT_EQ(Trigonometric::sin[90], 1.0f);
    EXPECT_FLOAT_EQ(Trigonometric::sin[270], -1.0f);
}

}  // namespace
