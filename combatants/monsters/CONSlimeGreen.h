#pragma once

#include "combatants/monsters/CONMonster.h"

// The first slime: a melee monster that strikes any defender.
class CONSlimeGreen : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSlimeGreen>& t);
    CONSlimeGreen() : CONMonster(Attack::Melee, BossHp::No) {}
};
