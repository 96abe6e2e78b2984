/*
 * Hands the skill target search and the melee box to CONChamp's shared steps, without state of its
 * own.
 */
#include "combatants/champions/CONChampDeathKnightGold.h"

void CONChampDeathKnightGold::describe(platform::TypeBuilder<CONChampDeathKnightGold>& t) {
    t.base<CONChamp>();
}

void CONChampDeathKnightGold::findSkillTarget() {
    findNearSkillTarget();
}

void CONChampDeathKnightGold::MeleeAttack(bool on) {
    meleeOnBases(on);
}
