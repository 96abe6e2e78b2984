#pragma once

#include "combatants/monsters/CONMonster.h"

// The reapers (plain, blood, dark, white): melee monsters that strike any defender.
class CONGrimDeath : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGrimDeath>& t);
    CONGrimDeath() : CONMonster(Attack::Melee, BossHp::No) {}
};
