#pragma once

#include "combatants/monsters/CONMonster.h"

// An armed slime: a melee monster that strikes any defender.
class CONSlimeWarrior : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSlimeWarrior>& t);
    CONSlimeWarrior() : CONMonster(Attack::Melee, BossHp::No) {}
};
