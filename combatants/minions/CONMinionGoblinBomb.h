#pragma once

#include "combatants/minions/CONMinion.h"

// The goblin bomber minion: each shot is a thrown bomb at the target point.
class CONMinionGoblinBomb : public CONMinion {
public:
    static void describe(platform::TypeBuilder<CONMinionGoblinBomb>& t);

    void RangeAttack() override;
};
