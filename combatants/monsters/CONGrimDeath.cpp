/*
 * Registers the reaper type on CONMonster, which supplies its whole melee behaviour.
 */
#include "combatants/monsters/CONGrimDeath.h"

#include "platform/engine/TypeBuilder.h"

void CONGrimDeath::describe(platform::TypeBuilder<CONGrimDeath>& t) {
    t.base<CONMonster>();
}
