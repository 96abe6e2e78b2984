#pragma once

#include "combatants/monsters/CONMonster.h"

// The dragons' boss: a flying melee monster whose HP fills the boss gauge every frame.
class CONDragonRed : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONDragonRed>& t);
    CONDragonRed() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
