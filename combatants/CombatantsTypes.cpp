#include "combatants/CombatantsTypes.h"

#include "combatants/CONBoss.h"
#include "platform/engine/TypeRegistry.h"

void CombatantsTypes::registerAll() {
    platform::TypeRegistry::add<CONBoss>();
}
