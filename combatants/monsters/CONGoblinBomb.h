#pragma once

#include "combatants/monsters/CONMonster.h"

// A goblin that throws bombs like a catapult stone; its HP fills the boss gauge every frame, also
// when a wave spawns it as an ordinary monster.
class CONGoblinBomb : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGoblinBomb>& t);
    CONGoblinBomb() : CONMonster(Attack::Shot, BossHp::Yes) {}

    void RangeAttack() override;
};
