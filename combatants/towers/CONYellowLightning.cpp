/*
 * Fires the lightning's delayed area shot: fire() refills the one hit record made in Awake and
 * starts lightShot through the name registered in describe, so both spellings of that name must
 * match.
 */
#include "combatants/towers/CONYellowLightning.h"

#include "platform/engine/TypeBuilder.h"

void CONYellowLightning::describe(platform::TypeBuilder<CONYellowLightning>& t) {
    t.base<CONTower>().routine("lightShot", &CONYellowLightning::lightShot);
}

void CONYellowLightning::Awake() {
    CONTower::Awake();
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Normal;
    _shData->_nextData._nextType = eNextHit::None;
}

void CONYellowLightning::fire() {
    prepare(*_shData);
    warnThenLand(ePrefabs::Fx_YellowLightning, "lightShot");
}

platform::Routine CONYellowLightning::lightShot() {
    return landAfter(0.1f, _shData, ePrefabs::None);
}
