/*
 * Leaves both of its champion hooks to shared CONChamp steps: the near target search and the
 * bases-only swing.
 */
#include "combatants/champions/CONChampDragonKingBrown.h"

void CONChampDragonKingBrown::describe(platform::TypeBuilder<CONChampDragonKingBrown>& t) {
    t.base<CONChamp>();
}

void CONChampDragonKingBrown::findSkillTarget() {
    findNearSkillTarget();
}

void CONChampDragonKingBrown::MeleeAttack(bool on) {
    meleeOnBases(on);
}
