#pragma once

#include "combatants/monsters/CONMonster.h"

// The catapults (plain, ironed, fire): the fire kind throws the fire stone, the others the plain
// stone.
class CONCatapuIt : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONCatapuIt>& t);
    CONCatapuIt() : CONMonster(Attack::Shot, BossHp::No) {}

    void RangeAttack() override;

    // The stone of the current shot.
    ePrefabs eProjectTile = ePrefabs::None;
};
