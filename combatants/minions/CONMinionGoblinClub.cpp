/*
 * Registers the club minion's type on CONMinionMelee, which does the swinging.
 */
#include "combatants/minions/CONMinionGoblinClub.h"

#include "platform/engine/TypeBuilder.h"

void CONMinionGoblinClub::describe(platform::TypeBuilder<CONMinionGoblinClub>& t) {
    t.base<CONMinionMelee>();
}
