#include "combatants/CombatantsTypes.h"

#include "combatants/CONBoss.h"
#include "combatants/CONHero.h"
#include "combatants/CONSkill.h"
#include "combatants/minions/CONMinionCatapuIt.h"
#include "combatants/minions/CONMinionGoblinAxe.h"
#include "combatants/minions/CONMinionGoblinBomb.h"
#include "combatants/minions/CONMinionGoblinClub.h"
#include "combatants/minions/CONMinionHumanBomb.h"
#include "combatants/minions/CONMinionHumanBow.h"
#include "combatants/minions/CONMinionHumanSpear.h"
#include "combatants/minions/CONMinionHumanSword.h"
#include "combatants/towers/CONBlueBalista.h"
#include "combatants/towers/CONBlueFrost.h"
#include "combatants/towers/CONGreenWind.h"
#include "combatants/towers/CONPurpleGuard.h"
#include "combatants/towers/CONPurplePoison.h"
#include "combatants/towers/CONRedCannon.h"
#include "combatants/towers/CONRedMeteor.h"
#include "combatants/towers/CONYellowLightning.h"
#include "combatants/towers/CONYellowStorm.h"
#include "platform/engine/TypeRegistry.h"

void CombatantsTypes::registerAll() {
    platform::TypeRegistry::add<CONBoss>();
    platform::TypeRegistry::add<CONHero>();
    platform::TypeRegistry::add<CONSkill>();
    platform::TypeRegistry::add<CONBlueBalista>();
    platform::TypeRegistry::add<CONBlueFrost>();
    platform::TypeRegistry::add<CONGreenWind>();
    platform::TypeRegistry::add<CONMinionCatapuIt>();
    platform::TypeRegistry::add<CONMinionGoblinAxe>();
    platform::TypeRegistry::add<CONMinionGoblinBomb>();
    platform::TypeRegistry::add<CONMinionGoblinClub>();
    platform::TypeRegistry::add<CONMinionHumanBomb>();
    platform::TypeRegistry::add<CONMinionHumanBow>();
    platform::TypeRegistry::add<CONMinionHumanSpear>();
    platform::TypeRegistry::add<CONMinionHumanSword>();
    platform::TypeRegistry::add<CONPurpleGuard>();
    platform::TypeRegistry::add<CONPurplePoison>();
    platform::TypeRegistry::add<CONRedCannon>();
    platform::TypeRegistry::add<CONRedMeteor>();
    platform::TypeRegistry::add<CONYellowLightning>();
    platform::TypeRegistry::add<CONYellowStorm>();
}
