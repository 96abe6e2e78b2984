#pragma once

#include "combatants/monsters/CONMonster.h"

// The knights (cursed, dark, ghost): melee monsters that strike any defender.
class CONKnight : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONKnight>& t);
    CONKnight() : CONMonster(Attack::Melee, BossHp::No) {}
};
