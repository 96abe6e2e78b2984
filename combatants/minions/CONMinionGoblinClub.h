#pragma once

#include "combatants/minions/CONMinionMelee.h"

// The goblin club minion: its swings strike at the level it has, with a wooden knock.
class CONMinionGoblinClub : public CONMinionMelee {
public:
    static void describe(platform::TypeBuilder<CONMinionGoblinClub>& t);

    CONMinionGoblinClub() : CONMinionMelee(std::nullopt, "effect_wood1") {}
};
