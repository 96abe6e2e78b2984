/*
 * Names CONMonster as the engine-side base and adds no behaviour.
 */
#include "combatants/monsters/CONSlimeBlue.h"

#include "platform/engine/TypeBuilder.h"

void CONSlimeBlue::describe(platform::TypeBuilder<CONSlimeBlue>& t) {
    t.base<CONMonster>();
}
