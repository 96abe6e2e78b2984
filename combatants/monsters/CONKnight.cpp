/*
 * Registers the knight type on CONMonster, which supplies its whole melee behaviour.
 */
#include "combatants/monsters/CONKnight.h"

#include "platform/engine/TypeBuilder.h"

void CONKnight::describe(platform::TypeBuilder<CONKnight>& t) {
    t.base<CONMonster>();
}
