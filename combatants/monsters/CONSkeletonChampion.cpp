/*
 * Names CONMonster as the engine-side base; the constructor's arguments choose the form.
 */
#include "combatants/monsters/CONSkeletonChampion.h"

#include "platform/engine/TypeBuilder.h"

void CONSkeletonChampion::describe(platform::TypeBuilder<CONSkeletonChampion>& t) {
    t.base<CONMonster>();
}
