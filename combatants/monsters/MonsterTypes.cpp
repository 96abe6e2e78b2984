/*
 * Adds the monster classes to the engine's type registry in one straight pass, with no conditions
 * and no state of its own. The includes give the add template the full class definitions, and the
 * function body then names the classes one by one. A new monster class therefore needs both an
 * include and an add line here, spelled exactly as the class is declared.
 */
#include "combatants/monsters/MonsterTypes.h"

#include "combatants/monsters/CONBat.h"
#include "combatants/monsters/CONBatGolden.h"
#include "combatants/monsters/CONCatapuIt.h"
#include "combatants/monsters/CONCatapultMetaled.h"
#include "combatants/monsters/CONDragon.h"
#include "combatants/monsters/CONDragonRed.h"
#include "combatants/monsters/CONGoblin.h"
#include "combatants/monsters/CONGoblinBomb.h"
#include "combatants/monsters/CONGoblinRange.h"
#include "combatants/monsters/CONGolem.h"
#include "combatants/monsters/CONGolemMagic.h"
#include "combatants/monsters/CONGrimDeath.h"
#include "combatants/monsters/CONGrimDeathChained.h"
#include "combatants/monsters/CONKnight.h"
#include "combatants/monsters/CONKnightDeath.h"
#include "combatants/monsters/CONMonster.h"
#include "combatants/monsters/CONSkeleton.h"
#include "combatants/monsters/CONSkeletonBowman.h"
#include "combatants/monsters/CONSkeletonChampion.h"
#include "combatants/monsters/CONSkeletonHunter.h"
#include "combatants/monsters/CONSkeletonSniper.h"
#include "combatants/monsters/CONSlimeBlue.h"
#include "combatants/monsters/CONSlimeGreen.h"
#include "combatants/monsters/CONSlimeRoyal.h"
#include "combatants/monsters/CONSlimeThief.h"
#include "combatants/monsters/CONSlimeWarrior.h"
#include "platform/engine/TypeRegistry.h"

// Being static on a class whose constructor is deleted, this is called as
// MonsterTypes::registerAll() and needs no object.
void MonsterTypes::registerAll() {
    // The shared base goes in ahead of the classes that name it in their describe, as the
    // skeletons and slimes do with t.base<CONMonster>(). Keep it first when adding lines, so that
    // a base is registered before what derives from it.
    platform::TypeRegistry::add<CONMonster>();
    platform::TypeRegistry::add<CONBat>();
    platform::TypeRegistry::add<CONBatGolden>();
    platform::TypeRegistry::add<CONCatapuIt>();
    platform::TypeRegistry::add<CONCatapultMetaled>();
    platform::TypeRegistry::add<CONDragon>();
    platform::TypeRegistry::add<CONDragonRed>();
    platform::TypeRegistry::add<CONGoblin>();
    platform::TypeRegistry::add<CONGoblinBomb>();
    platform::TypeRegistry::add<CONGoblinRange>();
    platform::TypeRegistry::add<CONGolem>();
    platform::TypeRegistry::add<CONGolemMagic>();
    platform::TypeRegistry::add<CONGrimDeath>();
    platform::TypeRegistry::add<CONGrimDeathChained>();
    platform::TypeRegistry::add<CONKnight>();
    platform::TypeRegistry::add<CONKnightDeath>();
    platform::TypeRegistry::add<CONSkeleton>();
    platform::TypeRegistry::add<CONSkeletonBowman>();
    platform::TypeRegistry::add<CONSkeletonChampion>();
    platform::TypeRegistry::add<CONSkeletonHunter>();
    platform::TypeRegistry::add<CONSkeletonSniper>();
    platform::TypeRegistry::add<CONSlimeBlue>();
    platform::TypeRegistry::add<CONSlimeGreen>();
    platform::TypeRegistry::add<CONSlimeRoyal>();
    platform::TypeRegistry::add<CONSlimeThief>();
    platform::TypeRegistry::add<CONSlimeWarrior>();
}
