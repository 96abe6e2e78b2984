/*
 * Registers the boss dragon's type on CONMonster, which writes the gauge.
 */
#include "combatants/monsters/CONDragonRed.h"

#include "platform/engine/TypeBuilder.h"

void CONDragonRed::describe(platform::TypeBuilder<CONDragonRed>& t) {
    t.base<CONMonster>();
}
