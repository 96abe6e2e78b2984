#pragma once

#include "combatants/monsters/CONMonster.h"

// The bats' boss: a flying melee monster whose HP fills the boss gauge every frame.
class CONBatGolden : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONBatGolden>& t);
    CONBatGolden() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
