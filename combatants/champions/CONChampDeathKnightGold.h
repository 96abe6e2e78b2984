#pragma once

#include "combatants/champions/CONChamp.h"

// The champion DeathKnightGold: a melee swing that strikes only bases, with "effect_wood1" as the box goes on
// and off.
class CONChampDeathKnightGold : public CONChamp {
public:
    static void describe(platform::TypeBuilder<CONChampDeathKnightGold>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
};
