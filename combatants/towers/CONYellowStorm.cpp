/*
 * Fires the storm's delayed area shot; describe registers stormShot under the name that fire()
 * passes on.
 */
#include "combatants/towers/CONYellowStorm.h"

#include "platform/engine/TypeBuilder.h"

void CONYellowStorm::describe(platform::TypeBuilder<CONYellowStorm>& t) {
    t.base<CONTower>().routine("stormShot", &CONYellowStorm::stormShot);
}

void CONYellowStorm::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Normal;
    _shData->_stunTime = 0;
    _shData->_nextData._nextType = eNextHit::None;
}

void CONYellowStorm::fire() {
    // The one record from Awake serves every shot, so a stun time written to it in between is
    // cleared here.
    _shData->_stunTime = 0;
    prepare(*_shData);
    warnThenLand(ePrefabs::Fx_YellowStorm, "stormShot");
}

platform::Routine CONYellowStorm::stormShot() {
    return landAfter(0.1f, _shData, ePrefabs::None);
}
