/*
 * Refreshes the hit power, picks the stone by the catapult's kind and throws it through the base
 * helper.
 */
#include "combatants/monsters/CONCatapuIt.h"

#include "platform/engine/TypeBuilder.h"

void CONCatapuIt::describe(platform::TypeBuilder<CONCatapuIt>& t) {
    t.base<CONMonster>();
}

void CONCatapuIt::RangeAttack() {
    chargeHitData();
    eProjectTile = _myKind == ePrefabs::CatapuItFire ? ePrefabs::CatapuIt_FireStone : ePrefabs::CatapuIt_Bomb;
    throwStone(eProjectTile);
}
