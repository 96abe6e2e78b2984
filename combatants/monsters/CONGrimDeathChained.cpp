/*
 * Registers the boss reaper's type on CONMonster, which writes the gauge.
 */
#include "combatants/monsters/CONGrimDeathChained.h"

#include "platform/engine/TypeBuilder.h"

void CONGrimDeathChained::describe(platform::TypeBuilder<CONGrimDeathChained>& t) {
    t.base<CONMonster>();
}
