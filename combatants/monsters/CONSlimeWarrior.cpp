/*
 * Names CONMonster as the engine-side base; attack and sound are inherited.
 */
#include "combatants/monsters/CONSlimeWarrior.h"

#include "platform/engine/TypeBuilder.h"

void CONSlimeWarrior::describe(platform::TypeBuilder<CONSlimeWarrior>& t) {
    t.base<CONMonster>();
}
