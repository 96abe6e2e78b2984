/*
 * Warns, then drops a meteor through the base class's delayed area shot.
 */
#include "combatants/towers/CONRedMeteor.h"

#include "platform/engine/TypeBuilder.h"

void CONRedMeteor::describe(platform::TypeBuilder<CONRedMeteor>& t) {
    t.base<CONTower>().routine("meteorShot", &CONRedMeteor::meteorShot);
}

void CONRedMeteor::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Normal;
    _shData->_hitColor = eHitColor::Red;
    _shData->_nextData._nextType = eNextHit::None;
}

void CONRedMeteor::fire() {
    prepare(*_shData);
    warnThenLand(ePrefabs::Fx_Meteor, "meteorShot");
}

platform::Routine CONRedMeteor::meteorShot() {
    // The base routine is returned as it is; it reads the target point after the delay, so the
    // impact follows the aim.
    return landAfter(0.667f, _shData, ePrefabs::Fx_MeteorBlast);
}
