/*
 * Checks the values a new hit record starts with, and that initData() restores them on a used
 * record while its follow-up pointer and delay survive.
 */
#include "battle/hits/BaseHitData.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

// Leaves out the follow-up pointer, which is null in a new record but kept by a reset.
void expectDefaults(const BaseHitData& record) {
    EXPECT_EQ(record._hitType, eHitType::Normal);
    EXPECT_EQ(record._hitColor, eHitColor::None);
    EXPECT_EQ(record._attackPower, (sAttackPower{0, 0}));
    EXPECT_EQ(record._healPower, (sHealPower{0, ePowerType::Abs}));
    EXPECT_EQ(record._hitMaxCount, 1);
    EXPECT_EQ(record._nextData._nextType, eNextHit::None);
}

TEST(BaseHitData, StartsAsOneNormalBlowWithoutPowerAndResettingKeepsTheChainedRecord) {
    BaseHitData record;
    expectDefaults(record);
    EXPECT_EQ(record._nextData._nextData, nullptr);

    auto follow = std::make_shared<BaseHitData>();
    // Each field that expectDefaults reads gets a non-default value, so one the reset skipped
    // would fail the second call.
    record._hitType = eHitType::Stun;
    record._hitColor = eHitColor::Yellow;
    record._attackPower = {3, 4};
    record._healPower = {5, ePowerType::Rate};
    record._hitMaxCount = 7;
    record._nextData = {eNextHit::Update, follow, 1.5f};
    // A copy of the chain is a value; the follow-up record is shared.
    const sNextHitData copy = record._nextData;
    EXPECT_EQ(copy._nextData, follow);

    record.initData();
    expectDefaults(record);
    // Only the chain type went back, from Update to None.
    EXPECT_EQ(record._nextData._nextData, follow);
    EXPECT_FLOAT_EQ(record._nextData._nextTime, 1.5f);
}

}  // namespace
