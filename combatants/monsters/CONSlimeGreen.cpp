/*
 * Names CONMonster as the engine-side base; the swing is inherited.
 */
#include "combatants/monsters/CONSlimeGreen.h"

#include "platform/engine/TypeBuilder.h"

void CONSlimeGreen::describe(platform::TypeBuilder<CONSlimeGreen>& t) {
    t.base<CONMonster>();
}
