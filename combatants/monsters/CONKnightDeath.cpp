/*
 * Registers the boss knight's type on CONMonster, which writes the gauge.
 */
#include "combatants/monsters/CONKnightDeath.h"

#include "platform/engine/TypeBuilder.h"

void CONKnightDeath::describe(platform::TypeBuilder<CONKnightDeath>& t) {
    t.base<CONMonster>();
}
