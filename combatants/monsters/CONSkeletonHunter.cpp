/*
 * Hands its own _shootPos to the base's rifleShot, which fills it and strikes.
 */
#include "combatants/monsters/CONSkeletonHunter.h"

#include "platform/engine/TypeBuilder.h"

void CONSkeletonHunter::describe(platform::TypeBuilder<CONSkeletonHunter>& t) {
    t.base<CONMonster>();
}

void CONSkeletonHunter::RangeAttack() {
    rifleShot(_shootPos);
}
