/*
 * Registers the bat type on CONMonster, which supplies its whole melee behaviour.
 */
#include "combatants/monsters/CONBat.h"

#include "platform/engine/TypeBuilder.h"

void CONBat::describe(platform::TypeBuilder<CONBat>& t) {
    t.base<CONMonster>();
}
