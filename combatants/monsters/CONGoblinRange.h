#pragma once

#include "combatants/monsters/CONMonster.h"

// The goblin throwers: the axe kind spins its axe, the dagger and spear kinds throw straight; a kind
// of none of the three sets its power and throws nothing.
class CONGoblinRange : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONGoblinRange>& t);
    CONGoblinRange() : CONMonster(Attack::Shot, BossHp::No) {}

    void RangeAttack() override;

    // The projectile of the current shot.
    ePrefabs eProjectTile = ePrefabs::None;
};
