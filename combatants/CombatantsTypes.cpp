#include "combatants/CombatantsTypes.h"

#include "combatants/CONBoss.h"
#include "combatants/CONChamp.h"
#include "combatants/CONChampDeathKnightGold.h"
#include "combatants/CONChampDragonKingBrown.h"
#include "combatants/CONChampGolemBlood.h"
#include "combatants/CONChampSkeletonSniperDark.h"
#include "combatants/CONChampSkill.h"
#include "combatants/CONChampSlimeBlood.h"
#include "combatants/CONHero.h"
#include "combatants/CONSkill.h"
#include "combatants/CONSkillCommonChamp.h"
#include "combatants/MGAutoSkill.h"
#include "combatants/MGChampAi.h"
#include "platform/engine/TypeRegistry.h"

void CombatantsTypes::registerAll() {
    platform::TypeRegistry::add<CONBoss>();
    platform::TypeRegistry::add<CONHero>();
    platform::TypeRegistry::add<CONSkill>();
    platform::TypeRegistry::add<MGAutoSkill>();
    platform::TypeRegistry::add<CONChamp>();
    platform::TypeRegistry::add<CONChampSlimeBlood>();
    platform::TypeRegistry::add<CONChampSkeletonSniperDark>();
    platform::TypeRegistry::add<CONChampDeathKnightGold>();
    platform::TypeRegistry::add<CONChampGolemBlood>();
    platform::TypeRegistry::add<CONChampDragonKingBrown>();
    platform::TypeRegistry::add<CONChampSkill>();
    platform::TypeRegistry::add<CONSkillCommonChamp>();
    platform::TypeRegistry::add<MGChampAi>();
}
