#pragma once

#include "combatants/minions/CONMinionMelee.h"

// The spear minion: its swings strike at the level it has.
class CONMinionHumanSpear : public CONMinionMelee {
public:
    static void describe(platform::TypeBuilder<CONMinionHumanSpear>& t);

    CONMinionHumanSpear() : CONMinionMelee(std::nullopt, "effect_minion_attackSpear") {}
};
