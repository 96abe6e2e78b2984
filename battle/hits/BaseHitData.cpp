#include "battle/hits/BaseHitData.h"

void BaseHitData::initData() {
    _hitType = eHitType::Normal;
    _hitColor = eHitColor::None;
    _attackPower = sAttackPower::zero();
    _healPower = sHealPower::zero();
    _hitMaxCount = 1;
    _nextData._nextType = eNextHit::None;
}
