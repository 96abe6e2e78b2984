#pragma once

#include "combatants/monsters/CONMonster.h"

// A thieving slime: a melee monster that strikes any defender.
class CONSlimeThief : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSlimeThief>& t);
    CONSlimeThief() : CONMonster(Attack::Melee, BossHp::No) {}
};
