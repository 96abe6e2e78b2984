#include <climits>
#include <string>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

void loadReward(int returnBasic, int returnDivide) {
    loadTablesFromText(
        fmt::format(R"({{"REWARD": {{"_gdeSchema": "Reward", "ReturnBasic": {}, "ReturnDivide": {}}}}})",
                    returnBasic, returnDivide));
}

TEST(GlobalReturnStones, IntegerFormulaSaturatesAndNeverPaysBelowZero) {
    const struct {
        int wave, basic, divide;
        double stones;
    } cases[] = {
        {25, 10, 10, 750},  // 25 * 10 * (2 + 1)
        {9, 3, 10, 27},     // the quotient truncates to 0
        {30, 3, 10, 360},
        {100, 3, 10, 3300},
        {0, 3, 10, 0},
        {46340, 1, 1, 2147441940},  // the largest result below the int limit
        {46341, 1, 1, INT_MAX},     // one wave more would wrap to a negative payment
        {100000, 3, 10, INT_MAX},
        {INT_MAX, INT_MAX, 1, INT_MAX},  // even the 64-bit product overflows
        {25, 10, 0, 0},                  // no divisor: nothing is paid
        {25, -10, 10, 0},
    };
    for (const auto& c : cases) {
        loadReward(c.basic, c.divide);
        UserData::_myWaveData.idx = c.wave;
        EXPECT_EQ(Global::GetReturnStoneNum(), c.stones)
            << "wave " << c.wave << ", ReturnBasic " << c.basic << ", ReturnDivide " << c.divide;
    }
}

TEST(GlobalReturnStones, NoRewardRowPaysNothing) {
    loadTablesFromText("{}");
    UserData::_myWaveData.idx = 25;
    EXPECT_EQ(Global::GetReturnStoneNum(), 0);
}

TEST(GlobalYvel, LaunchSpeedFromDistanceHorizontalSpeedAndGravity) {
    const struct {
        float targetX, myX, xVelocity, gravity, yVel;
    } cases[] = {
        {10, 0, 5, -100, 100},   // 10 * -100 / 5 * -0.5
        {0, 10, -5, -100, 100},  // distance and speed count without their sign
        {3, 0, 2, -100, 75},    {4, 4, 5, -100, 0},
        {10, 0, 5, -40, 40},  // the battlefield's gravity, not a constant of its own
    };
    for (const auto& c : cases) {
        Environments::_gravity = c.gravity;
        EXPECT_FLOAT_EQ(Global::getYvel(c.targetX, c.myX, c.xVelocity), c.yVel)
            << c.targetX << ", " << c.myX << ", " << c.xVelocity << ", gravity " << c.gravity;
    }
}

}  // namespace
