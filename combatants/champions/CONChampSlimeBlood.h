#pragma once

#include "combatants/champions/CONChamp.h"

// The champion SlimeBlood: a melee swing that strikes only bases, with "effect_wood1" as the box goes on
// and off.
class CONChampSlimeBlood : public CONChamp {
public:
    static void describe(platform::TypeBuilder<CONChampSlimeBlood>& t);

    void findSkillTarget() override;
    void MeleeAttack(bool on) override;
};
