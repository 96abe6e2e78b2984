/*
 * Releases a gas whose poison record carries a slow as its next hit.
 */
#include "combatants/towers/CONPurplePoison.h"

#include "platform/engine/TypeBuilder.h"

void CONPurplePoison::describe(platform::TypeBuilder<CONPurplePoison>& t) {
    t.base<CONTower>();
}

void CONPurplePoison::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<SlowHitData>();
    _shData->_hitType = eHitType::Slow;
    _shData->_hitColor = eHitColor::Purple;
    _shData->_slowTime = 1.5f;
    _shData->_slowVelRate = -0.5f;
    _shData->_nextData._nextType = eNextHit::None;
    _dhData = std::make_shared<DotHitData>();
    _dhData->_hitType = eHitType::Dot;
    _dhData->_hitColor = eHitColor::Purple;
    _dhData->_dotDurTime = 3.5f;
    // Exit holds the slow back until the poison ends. The shot is given _dhData alone, and the
    // slow comes along inside it.
    _dhData->_nextData = {eNextHit::Exit, _shData, 0};
}

void CONPurplePoison::fire() {
    prepare(*_dhData);
    areaShot(_dhData, ePrefabs::Fx_PurplePoisonGas);
}
