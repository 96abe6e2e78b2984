#pragma once

#include "combatants/minions/CONMinion.h"

// The bomb man: it strikes only ground units, throwing harder from the upper wall (above y 3), and
// its bomb shows its own skin.
class CONMinionHumanBomb : public CONMinion {
public:
    static void describe(platform::TypeBuilder<CONMinionHumanBomb>& t);

    void RangeAttack() override;

protected:
    void enterFirstStatus() override;
};
