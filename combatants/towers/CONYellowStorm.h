#pragma once

#include <memory>

#include "battle/hits/StunHitData.h"
#include "combatants/towers/CONTower.h"

// The storm tower: a warning at the target point and 0.1 s later an area there. Its hits are plain
// Normal hits (a stun record whose stun time it keeps at 0).
class CONYellowStorm : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONYellowStorm>& t);

    CONYellowStorm() : CONTower({ePrefabs::YellowStorm1, ePrefabs::YellowStorm2, ePrefabs::YellowStorm3}) {}

    std::shared_ptr<StunHitData> _shData;

protected:
    void Awake() override;
    void fire() override;
    platform::Routine stormShot();
};
