#pragma once

#include <memory>

#include "battle/hits/StunHitData.h"
#include "combatants/towers/CONTower.h"

// The lightning tower: a warning at the target point and 0.1 s later an area there. Its hits are plain
// Normal hits (a stun record of no stun time).
class CONYellowLightning : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONYellowLightning>& t);

    CONYellowLightning()
        : CONTower({ePrefabs::YellowLightning1, ePrefabs::YellowLightning2, ePrefabs::YellowLightning3}) {}

    std::shared_ptr<StunHitData> _shData;

protected:
    void Awake() override;
    void fire() override;
    platform::Routine lightShot();
};
