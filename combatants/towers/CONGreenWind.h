#pragma once

#include <memory>

#include "battle/hits/KnockBackData.h"
#include "combatants/towers/CONTower.h"

// The wind tower: a warning at the target point and 0.1 s later an area there that knocks its victims
// back 5, 7.5 or 10 by tier.
class CONGreenWind : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONGreenWind>& t);

    CONGreenWind() : CONTower({ePrefabs::GreenWind1, ePrefabs::GreenWind2, ePrefabs::GreenWind3}) {}

    std::shared_ptr<KnockBackData> _kbData;

protected:
    void Awake() override;
    void fire() override;
    platform::Routine windShot();
};
