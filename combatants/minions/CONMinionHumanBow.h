#pragma once

#include "combatants/minions/CONMinion.h"

// The wall bowman: each shot is an arrow at the target point, with a bow sound.
class CONMinionHumanBow : public CONMinion {
public:
    static void describe(platform::TypeBuilder<CONMinionHumanBow>& t);

    void RangeAttack() override;
};
