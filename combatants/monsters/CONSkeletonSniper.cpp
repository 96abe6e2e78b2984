/*
 * Shoots through the base's rifleShot, which leaves the point it hit in _shootPos.
 */
#include "combatants/monsters/CONSkeletonSniper.h"

#include "platform/engine/TypeBuilder.h"

void CONSkeletonSniper::describe(platform::TypeBuilder<CONSkeletonSniper>& t) {
    t.base<CONMonster>();
}

void CONSkeletonSniper::RangeAttack() {
    rifleShot(_shootPos);
}
