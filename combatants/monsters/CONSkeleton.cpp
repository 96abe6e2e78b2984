/*
 * Names CONMonster as the engine-side base; fighting behaviour is inherited.
 */
#include "combatants/monsters/CONSkeleton.h"

#include "platform/engine/TypeBuilder.h"

void CONSkeleton::describe(platform::TypeBuilder<CONSkeleton>& t) {
    t.base<CONMonster>();
}
