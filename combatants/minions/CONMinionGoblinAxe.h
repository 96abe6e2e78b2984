#pragma once

#include "combatants/minions/CONMinionMelee.h"

// The goblin axe minion: its swings strike every unit kind, flying ones included.
class CONMinionGoblinAxe : public CONMinionMelee {
public:
    static void describe(platform::TypeBuilder<CONMinionGoblinAxe>& t);

    CONMinionGoblinAxe() : CONMinionMelee(eTargetLevel::All, "effect_minion_attackMelee") {}
};
