#pragma once

#include "combatants/monsters/CONMonster.h"

// The golems (plain, ironed, fire, ice): slow melee monsters that strike any defender.
class CONGolem : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGolem>& t);
    CONGolem() : CONMonster(Attack::Melee, BossHp::No) {}
};
