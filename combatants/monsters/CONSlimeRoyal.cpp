/*
 * Names CONMonster as the engine-side base; the gauge writing is inherited.
 */
#include "combatants/monsters/CONSlimeRoyal.h"

#include "platform/engine/TypeBuilder.h"

void CONSlimeRoyal::describe(platform::TypeBuilder<CONSlimeRoyal>& t) {
    t.base<CONMonster>();
}
