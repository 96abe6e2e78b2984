#pragma once

#include <memory>

#include "battle/hits/StunHitData.h"
#include "combatants/towers/CONTower.h"

// The meteor tower: a warning at the target point, and 0.667 s later a meteor lands where the tower
// aims by then. Its hits are plain Normal hits in red (a stun record of no stun time).
class CONRedMeteor : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONRedMeteor>& t);

    CONRedMeteor() : CONTower({ePrefabs::RedMeteor1, ePrefabs::RedMeteor2, ePrefabs::RedMeteor3}) {}

    std::shared_ptr<StunHitData> _shData;

protected:
    void Awake() override;
    void fire() override;
    platform::Routine meteorShot();
};
