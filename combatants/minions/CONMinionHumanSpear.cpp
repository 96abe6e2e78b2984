/*
 * Registers the spear minion's type on CONMinionMelee, which does the swinging.
 */
#include "combatants/minions/CONMinionHumanSpear.h"

#include "platform/engine/TypeBuilder.h"

void CONMinionHumanSpear::describe(platform::TypeBuilder<CONMinionHumanSpear>& t) {
    t.base<CONMinionMelee>();
}
