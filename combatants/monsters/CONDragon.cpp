/*
 * Registers the dragon type on CONMonster, which supplies its whole melee behaviour.
 */
#include "combatants/monsters/CONDragon.h"

#include "platform/engine/TypeBuilder.h"

void CONDragon::describe(platform::TypeBuilder<CONDragon>& t) {
    t.base<CONMonster>();
}
