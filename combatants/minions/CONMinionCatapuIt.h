#pragma once

#include "combatants/minions/CONMinion.h"

// The catapult: it never walks (its sheet's move speed is zeroed at every enable, after the
// character's enable has built the sheet) and throws stones at the target point.
class CONMinionCatapuIt : public CONMinion {
public:
    static void describe(platform::TypeBuilder<CONMinionCatapuIt>& t);

    void RangeAttack() override;

protected:
    void enterFirstStatus() override;
};
