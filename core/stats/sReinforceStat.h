/*
 * Carries one tower's bonuses as plain numbers that start at zero, can be set together through the
 * constructor or singly as public fields, and are compared as a whole.
 */
#pragma once

#include <cstdint>

// A tower's reinforcement bonuses. Only the count and the ranges reach the battle; the others
// are shown on the tower screens.
struct sReinforceStat {
    int32_t _reinforceAttackMaxCount = 0;
    float _reinforceRange = 0;
    float _reinforceRangeEnd = 0;
    float _reinforceAttackRange = 0;
    float _reinforceAfterDelay = 0;
    float _reinforceSlowVelRate = 0;
    float _reinforceSlowTime = 0;
    float _reinforceStunTime = 0;
    float _reinforceKnockBackDist = 0;
    float _reinforceDotDurTime = 0;
    float _reinforceDotPower = 0;

    sReinforceStat() = default;
    // The arguments follow the field order. Ten of them are adjacent floats, so a swapped pair
    // compiles and puts a bonus in the wrong field.
    sReinforceStat(int32_t attackMaxCount, float range, float rangeEnd, float attackRange, float afterDelay,
                   float slowVelRate, float slowTime, float stunTime, float knockBackDist, float dotDurTime,
                   float dotPower)
        : _reinforceAttackMaxCount(attackMaxCount),
          _reinforceRange(range),
          _reinforceRangeEnd(rangeEnd),
          _reinforceAttackRange(attackRange),
          _reinforceAfterDelay(afterDelay),
          _reinforceSlowVelRate(slowVelRate),
          _reinforceSlowTime(slowTime),
          _reinforceStunTime(stunTime),
          _reinforceKnockBackDist(knockBackDist),
          _reinforceDotDurTime(dotDurTime),
          _reinforceDotPower(dotPower) {}

    // Floats are compared exactly, so two values that reach 0.3 through different sums may count
    // as different.
    bool operator==(const sReinforceStat&) const = default;
};
