/*
 * Names CONMonster as the engine-side base and adds nothing else.
 */
#include "combatants/monsters/CONSlimeThief.h"

#include "platform/engine/TypeBuilder.h"

void CONSlimeThief::describe(platform::TypeBuilder<CONSlimeThief>& t) {
    t.base<CONMonster>();
}
