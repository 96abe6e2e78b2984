#pragma once

#include <cstdint>

// Temporary changes of a stat sheet: status effects add a delta when they start and subtract
// the same delta when they end.
struct sDeltaStat {
    float _deltaRange = 0;
    float _deltaRangeEnd = 0;
    float _deltaMoveSpeed = 0;
    int32_t _deltaAttackMaxCount = 0;
    float _deltaAttackDelay = 0;
    float _deltaAttackDelayRandom = 0;
    float _deltaAttackAfterDelay = 0;
    float _deltaHP = 0;
    float _deltaAttackDamage = 0;
    float _deltaMagicDamage = 0;
    float _deltaArmor = 0;
    float _deltaMagicResist = 0;
    float _deltaCriticalRate = 0;
    float _deltaCriticalDamage = 0;
    float _deltaHPRegen = 0;

    sDeltaStat() = default;
    sDeltaStat(float range, float rangeEnd, float moveSpeed, int32_t attackMaxCount, float attackDelay,
               float attackDelayRandom, float attackAfterDelay, float hp, float attackDamage,
               float magicDamage, float armor, float magicResist, float criticalRate, float criticalDamage,
               float hpRegen);

    friend sDeltaStat operator+(const sDeltaStat& a, const sDeltaStat& b);
    friend sDeltaStat operator-(const sDeltaStat& a, const sDeltaStat& b);

    bool operator==(const sDeltaStat&) const = default;
};
