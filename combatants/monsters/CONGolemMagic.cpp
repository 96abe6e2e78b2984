/*
 * Registers the boss golem's type on CONMonster, which writes the gauge.
 */
#include "combatants/monsters/CONGolemMagic.h"

#include "platform/engine/TypeBuilder.h"

void CONGolemMagic::describe(platform::TypeBuilder<CONGolemMagic>& t) {
    t.base<CONMonster>();
}
