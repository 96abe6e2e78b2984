#include "combatants/CombatantsTypes.h"

#include "combatants/CONBoss.h"
#include "combatants/CONHero.h"
#include "combatants/CONSkill.h"
#include "combatants/monsters/MonsterTypes.h"
#include "platform/engine/TypeRegistry.h"

void CombatantsTypes::registerAll() {
    platform::TypeRegistry::add<CONBoss>();
    platform::TypeRegistry::add<CONHero>();
    platform::TypeRegistry::add<CONSkill>();
    MonsterTypes::registerAll();
}
