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
#include "combatants/CONHeroAnne.h"
#include "combatants/CONHeroArcher.h"
#include "combatants/CONHeroBlackmask.h"
#include "combatants/CONHeroChacara.h"
#include "combatants/CONHeroDrock.h"
#include "combatants/CONHeroFogeye.h"
#include "combatants/CONHeroFrostMage.h"
#include "combatants/CONHeroHunter.h"
#include "combatants/CONHeroIonmask.h"
#include "combatants/CONHeroJamega.h"
#include "combatants/CONHeroMage.h"
#include "combatants/CONHeroMonk.h"
#include "combatants/CONHeroNewbury.h"
#include "combatants/CONHeroPaladin.h"
#include "combatants/CONHeroRangus.h"
#include "combatants/CONHeroTuteo.h"
#include "combatants/CONHeroWarrior.h"
#include "combatants/CONSkill.h"
#include "combatants/CONSkillAnne.h"
#include "combatants/CONSkillBlackmask.h"
#include "combatants/CONSkillChacara.h"
#include "combatants/CONSkillCommonChamp.h"
#include "combatants/CONSkillDrock.h"
#include "combatants/CONSkillFogeye.h"
#include "combatants/CONSkillFrostMage.h"
#include "combatants/CONSkillIonmask.h"
#include "combatants/CONSkillJamega.h"
#include "combatants/CONSkillNewbury.h"
#include "combatants/CONSkillPaladin.h"
#include "combatants/CONSkillRangus.h"
#include "combatants/CONSkillTuteo.h"
#include "combatants/MGAutoSkill.h"
#include "combatants/MGChampAi.h"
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
    platform::TypeRegistry::add<CONHeroAnne>();
    platform::TypeRegistry::add<CONHeroArcher>();
    platform::TypeRegistry::add<CONHeroBlackmask>();
    platform::TypeRegistry::add<CONHeroChacara>();
    platform::TypeRegistry::add<CONHeroDrock>();
    platform::TypeRegistry::add<CONHeroFogeye>();
    platform::TypeRegistry::add<CONHeroFrostMage>();
    platform::TypeRegistry::add<CONHeroHunter>();
    platform::TypeRegistry::add<CONHeroIonmask>();
    platform::TypeRegistry::add<CONHeroJamega>();
    platform::TypeRegistry::add<CONHeroMage>();
    platform::TypeRegistry::add<CONHeroMonk>();
    platform::TypeRegistry::add<CONHeroNewbury>();
    platform::TypeRegistry::add<CONHeroPaladin>();
    platform::TypeRegistry::add<CONHeroRangus>();
    platform::TypeRegistry::add<CONHeroTuteo>();
    platform::TypeRegistry::add<CONHeroWarrior>();
    platform::TypeRegistry::add<CONSkillAnne>();
    platform::TypeRegistry::add<CONSkillBlackmask>();
    platform::TypeRegistry::add<CONSkillChacara>();
    platform::TypeRegistry::add<CONSkillDrock>();
    platform::TypeRegistry::add<CONSkillFogeye>();
    platform::TypeRegistry::add<CONSkillFrostMage>();
    platform::TypeRegistry::add<CONSkillIonmask>();
    platform::TypeRegistry::add<CONSkillJamega>();
    platform::TypeRegistry::add<CONSkillNewbury>();
    platform::TypeRegistry::add<CONSkillPaladin>();
    platform::TypeRegistry::add<CONSkillRangus>();
    platform::TypeRegistry::add<CONSkillTuteo>();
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
