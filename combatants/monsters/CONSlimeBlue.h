#pragma once

#include "combatants/monsters/CONMonster.h"

// A blue slime: a melee monster that strikes any defender.
class CONSlimeBlue : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSlimeBlue>& t);
    CONSlimeBlue() : CONMonster(Attack::Melee, BossHp::No) {}
};
