#pragma once

#include "combatants/monsters/CONMonster.h"

// The metal catapult: throws the plain stone; its HP fills the boss gauge every frame, also when
// a wave spawns it as an ordinary monster.
class CONCatapultMetaled : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONCatapultMetaled>& t);
    CONCatapultMetaled() : CONMonster(Attack::Shot, BossHp::Yes) {}

    void RangeAttack() override;
};
