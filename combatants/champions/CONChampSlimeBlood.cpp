/*
 * Relies wholly on CONChamp for finding a near skill target and for swinging at bases.
 */
#include "combatants/champions/CONChampSlimeBlood.h"

void CONChampSlimeBlood::describe(platform::TypeBuilder<CONChampSlimeBlood>& t) {
    t.base<CONChamp>();
}

void CONChampSlimeBlood::findSkillTarget() {
    findNearSkillTarget();
}

void CONChampSlimeBlood::MeleeAttack(bool on) {
    meleeOnBases(on);
}
