/*
 * Shows a warning and lands a slowing area after it, with one record kept from Awake.
 */
#include "combatants/towers/CONBlueFrost.h"

#include "platform/engine/TypeBuilder.h"

void CONBlueFrost::describe(platform::TypeBuilder<CONBlueFrost>& t) {
    t.base<CONTower>().routine("frostShot", &CONBlueFrost::frostShot);
}

void CONBlueFrost::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<SlowHitData>();
    _shData->_hitType = eHitType::Slow;
    _shData->_hitColor = eHitColor::Blue;
    _shData->_slowTime = 1.5f;
    _shData->_slowVelRate = -0.5f;
    _shData->_nextData._nextType = eNextHit::None;
}

void CONBlueFrost::fire() {
    prepare(*_shData);
    // The name must match the routine registered in describe, which makes the delayed hit.
    warnThenLand(ePrefabs::Fx_BlueFrost, "frostShot");
}

platform::Routine CONBlueFrost::frostShot() {
    return landAfter(0.28f, _shData, ePrefabs::Fx_IceBlast);
}
