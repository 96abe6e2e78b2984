/*
 * Throws a slowing ice stone, reusing one record in which each shot renews the slow time, power
 * and hit limit.
 */
#include "combatants/towers/CONBlueBalista.h"

#include "platform/engine/TypeBuilder.h"

void CONBlueBalista::describe(platform::TypeBuilder<CONBlueBalista>& t) {
    t.base<CONTower>();
}

void CONBlueBalista::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<SlowHitData>();
    _shData->_hitType = eHitType::Slow;
    _shData->_hitColor = eHitColor::Blue;
    // Every shot sets the time of its tier; this one is never used.
    _shData->_slowTime = 1.5f;
    _shData->_slowVelRate = -0.3f;
    _shData->_nextData._nextType = eNextHit::None;
}

void CONBlueBalista::fire() {
    constexpr float kSlowTimes[] = {3.0f, 4.0f, 5.0f};
    eProjectTile = ePrefabs::Tower_IceStone1;
    // RangeAttack calls fire for tiers 1 to 3, so the index stays within the table: tier 2 reads
    // entry 1, 4 s.
    _shData->_slowTime = kSlowTimes[tier() - 1];
    prepare(*_shData);
    cannonPower = throwShot(eProjectTile, _shData, ePrefabs::Fx_IceBlast);
}
