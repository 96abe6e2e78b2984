/*
 * Plugs CONChamp's near target search and bases-only melee swing into the champion's two hooks.
 */
#include "combatants/champions/CONChampGolemBlood.h"

void CONChampGolemBlood::describe(platform::TypeBuilder<CONChampGolemBlood>& t) {
    t.base<CONChamp>();
}

void CONChampGolemBlood::findSkillTarget() {
    findNearSkillTarget();
}

void CONChampGolemBlood::MeleeAttack(bool on) {
    meleeOnBases(on);
}
