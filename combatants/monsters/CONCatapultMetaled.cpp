/*
 * Refreshes the hit power, then throws the same kind of stone at every ranged attack.
 */
#include "combatants/monsters/CONCatapultMetaled.h"

#include "platform/engine/TypeBuilder.h"

void CONCatapultMetaled::describe(platform::TypeBuilder<CONCatapultMetaled>& t) {
    t.base<CONMonster>();
}

void CONCatapultMetaled::RangeAttack() {
    chargeHitData();
    throwStone(ePrefabs::CatapuIt_Bomb);
}
