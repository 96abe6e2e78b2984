#pragma once

#include "combatants/monsters/CONMonster.h"

// The reapers' boss: melee, and its HP fills the boss gauge every frame.
class CONGrimDeathChained : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGrimDeathChained>& t);
    CONGrimDeathChained() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
