#pragma once

#include "combatants/monsters/CONMonster.h"

// The dragons (green, brown, black, white): flying melee monsters that strike any defender.
class CONDragon : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONDragon>& t);
    CONDragon() : CONMonster(Attack::Melee, BossHp::No) {}
};
