/*
 * Registers the golem type on CONMonster, which supplies its whole melee behaviour.
 */
#include "combatants/monsters/CONGolem.h"

#include "platform/engine/TypeBuilder.h"

void CONGolem::describe(platform::TypeBuilder<CONGolem>& t) {
    t.base<CONMonster>();
}
