/*
 * Refreshes the hit power, then throws a minion bomb through the base stone helper.
 */
#include "combatants/monsters/CONGoblinBomb.h"

#include "platform/engine/TypeBuilder.h"

void CONGoblinBomb::describe(platform::TypeBuilder<CONGoblinBomb>& t) {
    t.base<CONMonster>();
}

void CONGoblinBomb::RangeAttack() {
    chargeHitData();
    throwStone(ePrefabs::Minion_Bomb);
}
