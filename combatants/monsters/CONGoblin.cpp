/*
 * Registers the goblin fighter's type on CONMonster, which supplies its melee behaviour.
 */
#include "combatants/monsters/CONGoblin.h"

#include "platform/engine/TypeBuilder.h"

void CONGoblin::describe(platform::TypeBuilder<CONGoblin>& t) {
    t.base<CONMonster>();
}
