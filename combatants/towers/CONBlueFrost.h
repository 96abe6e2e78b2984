#pragma once

#include <memory>

#include "battle/hits/SlowHitData.h"
#include "combatants/towers/CONTower.h"

// The frost tower: a warning at the target point, and 0.28 s later an icy area there that slows its
// victims by half for 1.5 s.
class CONBlueFrost : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONBlueFrost>& t);

    CONBlueFrost() : CONTower({ePrefabs::BlueFrost1, ePrefabs::BlueFrost2, ePrefabs::BlueFrost3}) {}

    std::shared_ptr<SlowHitData> _shData;

protected:
    void Awake() override;
    void fire() override;
    platform::Routine frostShot();
};
