/*
 * Adds and subtracts whole sets of stat changes, field by field. Both operators hand their
 * arithmetic to one shared routine as two functions, one for the float fields and one for the
 * integer count, the only field that is clamped. The result is a new value and neither operand
 * changes.
 */
#include "core/stats/sDeltaStat.h"

#include <algorithm>
#include <cstdint>

namespace {

// Counts are summed in 64 bits and saturated, so no sum overflows.
int32_t saturatedSum(int64_t a, int64_t b) {
    // The 64-bit sum of two such counts is exact, so the clamp sees the true total: 2147483647 + 1
    // comes out as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}

template <class Op, class CountOp>
sDeltaStat combine(const sDeltaStat& a, const sDeltaStat& b, Op op, CountOp countOp) {
    // The values reach the constructor by position, so this order must match its parameters; two
    // swapped floats would still compile. A new field needs an entry here and in the constructor.
    return {op(a._deltaRange, b._deltaRange),
            op(a._deltaRangeEnd, b._deltaRangeEnd),
            op(a._deltaMoveSpeed, b._deltaMoveSpeed),
            countOp(a._deltaAttackMaxCount, b._deltaAttackMaxCount),
            op(a._deltaAttackDelay, b._deltaAttackDelay),
            op(a._deltaAttackDelayRandom, b._deltaAttackDelayRandom),
            op(a._deltaAttackAfterDelay, b._deltaAttackAfterDelay),
            op(a._deltaHP, b._deltaHP),
            op(a._deltaAttackDamage, b._deltaAttackDamage),
            op(a._deltaMagicDamage, b._deltaMagicDamage),
            op(a._deltaArmor, b._deltaArmor),
            op(a._deltaMagicResist, b._deltaMagicResist),
            op(a._deltaCriticalRate, b._deltaCriticalRate),
            op(a._deltaCriticalDamage, b._deltaCriticalDamage),
            op(a._deltaHPRegen, b._deltaHPRegen)};
}

}  // namespace

sDeltaStat::sDeltaStat(float range, float rangeEnd, float moveSpeed, int32_t attackMaxCount,
                       float attackDelay, float attackDelayRandom, float attackAfterDelay, float hp,
                       float attackDamage, float magicDamage, float armor, float magicResist,
                       float criticalRate, float criticalDamage, float hpRegen)
    : _deltaRange(range),
      _deltaRangeEnd(rangeEnd),
      _deltaMoveSpeed(moveSpeed),
      _deltaAttackMaxCount(attackMaxCount),
      _deltaAttackDelay(attackDelay),
      _deltaAttackDelayRandom(attackDelayRandom),
      _deltaAttackAfterDelay(attackAfterDelay),
      _deltaHP(hp),
      _deltaAttackDamage(attackDamage),
      _deltaMagicDamage(magicDamage),
      _deltaArmor(armor),
      _deltaMagicResist(magicResist),
      _deltaCriticalRate(criticalRate),
      _deltaCriticalDamage(criticalDamage),
      _deltaHPRegen(hpRegen) {}

sDeltaStat operator+(const sDeltaStat& a, const sDeltaStat& b) {
    return combine(
        a, b, [](float x, float y) { return x + y; },
        [](int32_t x, int32_t y) { return saturatedSum(x, y); });
}

sDeltaStat operator-(const sDeltaStat& a, const sDeltaStat& b) {
    // The count is widened before it is negated, because -INT32_MIN does not fit in 32 bits. With
    // x = 0 and y = INT32_MIN the result is clamped to INT32_MAX.
    return combine(
        a, b, [](float x, float y) { return x - y; },
        [](int32_t x, int32_t y) { return saturatedSum(x, -static_cast<int64_t>(y)); });
}
