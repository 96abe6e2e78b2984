#pragma once

#include "combatants/monsters/CONMonster.h"

// The slimes' boss: melee, and its HP fills the boss gauge every frame.
class CONSlimeRoyal : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSlimeRoyal>& t);
    CONSlimeRoyal() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
