/*
 * Registers the boss bat's type on CONMonster, which writes the gauge.
 */
#include "combatants/monsters/CONBatGolden.h"

#include "platform/engine/TypeBuilder.h"

void CONBatGolden::describe(platform::TypeBuilder<CONBatGolden>& t) {
    t.base<CONMonster>();
}
