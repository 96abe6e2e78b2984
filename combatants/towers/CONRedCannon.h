#pragma once

#include "combatants/towers/CONTower.h"

// The cannon tower: it throws the bomb of its tier with its general record, harder from the upper
// wall.
class CONRedCannon : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONRedCannon>& t);

    CONRedCannon() : CONTower({ePrefabs::RedCannon1, ePrefabs::RedCannon2, ePrefabs::RedCannon3}) {}

    // Throw power of the last shot.
    float cannonPower = 0;
    ePrefabs eProjectTile = ePrefabs::None;

protected:
    void fire() override;
};
