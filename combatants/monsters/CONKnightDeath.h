#pragma once

#include "combatants/monsters/CONMonster.h"

// The knights' boss: melee, and its HP fills the boss gauge every frame, also when a wave
// spawns it as an ordinary monster.
class CONKnightDeath : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONKnightDeath>& t);
    CONKnightDeath() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
