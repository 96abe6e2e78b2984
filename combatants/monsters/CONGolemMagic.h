#pragma once

#include "combatants/monsters/CONMonster.h"

// The golems' boss: melee, and its HP fills the boss gauge every frame.
class CONGolemMagic : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGolemMagic>& t);
    CONGolemMagic() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
