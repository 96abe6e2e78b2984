#pragma once

#include "combatants/champions/CONChamp.h"

// The champion GolemBlood: a melee swing that strikes only bases, with "effect_wood1" as the box goes on
// and off.
class CONChampGolemBlood : public CONChamp {
public:
    static void describe(platform::TypeBuilder<CONChampGolemBlood>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
};
