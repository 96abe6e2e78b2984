#pragma once

#include "combatants/monsters/CONMonster.h"

// The goblin fighters (plain, hammer, sword): melee monsters that strike any defender.
class CONGoblin : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGoblin>& t);
    CONGoblin() : CONMonster(Attack::Melee, BossHp::No) {}
};
