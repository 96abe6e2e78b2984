#pragma once

#include <memory>

#include "battle/hits/DotHitData.h"
#include "battle/hits/SlowHitData.h"
#include "combatants/towers/CONTower.h"

// The poison tower: at once a gas at the target point that deals its power over 3.5 s; when the
// poison ends, its victims are slowed by half for 1.5 s.
class CONPurplePoison : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONPurplePoison>& t);

    CONPurplePoison()
        : CONTower({ePrefabs::PurplePoison1, ePrefabs::PurplePoison2, ePrefabs::PurplePoison3}) {}

    std::shared_ptr<DotHitData> _dhData;
    std::shared_ptr<SlowHitData> _shData;

protected:
    void Awake() override;
    void fire() override;
};
