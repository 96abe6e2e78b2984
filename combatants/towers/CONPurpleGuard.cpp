/*
 * Poisons an area without warning or delay, through one damage-over-time record.
 */
#include "combatants/towers/CONPurpleGuard.h"

#include "platform/engine/TypeBuilder.h"

void CONPurpleGuard::describe(platform::TypeBuilder<CONPurpleGuard>& t) {
    t.base<CONTower>();
}

void CONPurpleGuard::Awake() {
    CONTower::Awake();
    _dhData = std::make_shared<DotHitData>();
    _dhData->_hitType = eHitType::Dot;
    _dhData->_hitColor = eHitColor::Purple;
    _dhData->_dotDurTime = 3.5f;
    _dhData->_nextData._nextType = eNextHit::None;
}

void CONPurpleGuard::fire() {
    // Power and hit limit are renewed before the record leaves with the shot.
    prepare(*_dhData);
    areaShot(_dhData, ePrefabs::Fx_PurpleGuard);
}
