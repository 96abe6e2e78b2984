#pragma once

#include <memory>

#include "battle/hits/DotHitData.h"
#include "combatants/towers/CONTower.h"

// The guard tower: at once an area at the target point that deals its power over 3.5 s.
class CONPurpleGuard : public CONTower {
public:
    static void describe(platform::TypeBuilder<CONPurpleGuard>& t);

    CONPurpleGuard() : CONTower({ePrefabs::PurpleGuard1, ePrefabs::PurpleGuard2, ePrefabs::PurpleGuard3}) {}

    std::shared_ptr<DotHitData> _dhData;

protected:
    void Awake() override;
    void fire() override;
};
