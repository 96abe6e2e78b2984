/*
 * Registers the axe minion's type on CONMinionMelee, which does the swinging.
 */
#include "combatants/minions/CONMinionGoblinAxe.h"

#include "platform/engine/TypeBuilder.h"

void CONMinionGoblinAxe::describe(platform::TypeBuilder<CONMinionGoblinAxe>& t) {
    t.base<CONMinionMelee>();
}
