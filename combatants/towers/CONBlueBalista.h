#pragma once

#include <memory>

#include "battle/hits/SlowHitData.h"
#include "combatants/towers/CONTower.h"

// The ballista tower: it throws an ice stone that slows by 0.3 for 3, 4 or 5 s by tier, harder
// from the upper wall.
class CONBlueBalista : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONBlueBalista>& t);

    CONBlueBalista() : CONTower({ePrefabs::BlueBalista1, ePrefabs::BlueBalista2, ePrefabs::BlueBalista3}) {}

    std::shared_ptr<SlowHitData> _shData;
    // Throw power of the last shot.
    float cannonPower = 0;
    ePrefabs eProjectTile = ePrefabs::None;

protected:
    void Awake() override;
    void fire() override;
};
