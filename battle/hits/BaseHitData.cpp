/*
 * Resets a hit record to a plain blow or overwrites it from another, in place, so that all who
 * share the record see the change.
 */
#include "battle/hits/BaseHitData.h"

void BaseHitData::initData() {
    _hitType = eHitType::Normal;
    _hitColor = eHitColor::None;
    _attackPower = sAttackPower::zero();
    _healPower = sHealPower::zero();
    _hitMaxCount = 1;
    _nextData._nextType = eNextHit::None;
}

void BaseHitData::dupeData(const BaseHitData& inData) {
    _hitType = inData._hitType;
    _attackPower = inData._attackPower;
    _healPower = inData._healPower;
    _hitMaxCount = inData._hitMaxCount;
    _nextData = inData._nextData;
}
