#pragma once

#include "combatants/monsters/CONMonster.h"

// The bats (plain, horned, ironed, skull): flying melee monsters that strike any defender.
class CONBat : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONBat>& t);
    CONBat() : CONMonster(Attack::Melee, BossHp::No) {}
};
