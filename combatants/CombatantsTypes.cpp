/*
 * Puts the combatant component classes into the engine's type registry, one template call per
 * class, then hands over to MonsterTypes for the monsters. The list is written out by hand, so a
 * class with an include but no line in the body is not registered by this code. The registry is
 * read back when a shot is mispaired: the pairing code looks up the class the shooter asked for,
 * to name it in the log. The body holds no state and makes no choices, so every call runs the
 * whole list.
 */
#include "combatants/CombatantsTypes.h"

#include "combatants/CONBoss.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/CONChampDeathKnightGold.h"
#include "combatants/champions/CONChampDragonKingBrown.h"
#include "combatants/champions/CONChampGolemBlood.h"
#include "combatants/champions/CONChampSkeletonSniperDark.h"
#include "combatants/champions/CONChampSkill.h"
#include "combatants/champions/CONChampSlimeBlood.h"
#include "combatants/champions/CONSkillCommonChamp.h"
#include "combatants/champions/MGChampAi.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/CONHeroAnne.h"
#include "combatants/heroes/CONHeroArcher.h"
#include "combatants/heroes/CONHeroBlackmask.h"
#include "combatants/heroes/CONHeroChacara.h"
#include "combatants/heroes/CONHeroDrock.h"
#include "combatants/heroes/CONHeroFogeye.h"
#include "combatants/heroes/CONHeroFrostMage.h"
#include "combatants/heroes/CONHeroHunter.h"
#include "combatants/heroes/CONHeroIonmask.h"
#include "combatants/heroes/CONHeroJamega.h"
#include "combatants/heroes/CONHeroMage.h"
#include "combatants/heroes/CONHeroMonk.h"
#include "combatants/heroes/CONHeroNewbury.h"
#include "combatants/heroes/CONHeroPaladin.h"
#include "combatants/heroes/CONHeroRangus.h"
#include "combatants/heroes/CONHeroTuteo.h"
#include "combatants/heroes/CONHeroWarrior.h"
#include "combatants/heroes/MGAutoSkill.h"
#include "combatants/minions/CONMinionCatapuIt.h"
#include "combatants/minions/CONMinionGoblinAxe.h"
#include "combatants/minions/CONMinionGoblinBomb.h"
#include "combatants/minions/CONMinionGoblinClub.h"
#include "combatants/minions/CONMinionHumanBomb.h"
#include "combatants/minions/CONMinionHumanBow.h"
#include "combatants/minions/CONMinionHumanSpear.h"
#include "combatants/minions/CONMinionHumanSword.h"
#include "combatants/monsters/MonsterTypes.h"
#include "combatants/skills/CONSkill.h"
#include "combatants/skills/CONSkillAnne.h"
#include "combatants/skills/CONSkillBlackmask.h"
#include "combatants/skills/CONSkillChacara.h"
#include "combatants/skills/CONSkillDrock.h"
#include "combatants/skills/CONSkillFogeye.h"
#include "combatants/skills/CONSkillFrostMage.h"
#include "combatants/skills/CONSkillIonmask.h"
#include "combatants/skills/CONSkillJamega.h"
#include "combatants/skills/CONSkillNewbury.h"
#include "combatants/skills/CONSkillPaladin.h"
#include "combatants/skills/CONSkillRangus.h"
#include "combatants/skills/CONSkillTuteo.h"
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

// A new component class needs two edits: its include above, since the template argument must name
// a declared class, and an add line in this body. Run this before code that looks the types up;
// ShotPairing, for one, falls back to the raw name from std::type_index when its lookup finds no
// entry.
void CombatantsTypes::registerAll() {
    platform::TypeRegistry::add<CONBoss>();
    platform::TypeRegistry::add<CONHero>();
    platform::TypeRegistry::add<CONSkill>();
    // Unlike MGChamp, MGHero and MGBossWave, which are plain classes that the game root owns and
    // ticks, this MG class is registered as a type. MGChampAi below is treated the same way.
    platform::TypeRegistry::add<MGAutoSkill>();
    // CONChamp has a static describe that names CONCharacter as its base. CONCharacter itself has
    // no line in this body, so do not look for its registration here.
    platform::TypeRegistry::add<CONChamp>();
    platform::TypeRegistry::add<CONChampSlimeBlood>();
    platform::TypeRegistry::add<CONChampSkeletonSniperDark>();
    platform::TypeRegistry::add<CONChampDeathKnightGold>();
    platform::TypeRegistry::add<CONChampGolemBlood>();
    platform::TypeRegistry::add<CONChampDragonKingBrown>();
    // CONChamp::Awake searches its own object, then its children, for a component of this type.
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
    // Twelve of the seventeen named heroes above have a skill class of the same name in this run.
    // Archer, Hunter, Mage, Monk and Warrior have none, so the two runs are not meant to match
    // line for line.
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
    // The tower classes stand in two runs, three here and six after the minions, so check both
    // before adding one.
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
    // No monster class is listed in this body; dropping this call would leave them out of
    // registerAll.
    MonsterTypes::registerAll();
}
