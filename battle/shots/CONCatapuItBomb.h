#pragma once

#include "battle/shots/CONBomb.h"

// The stone of enemy catapults and goblin bombers: it touches only bases on its way.
class CONCatapuItBomb : public CONBomb {
public:
    static void describe(platform::TypeBuilder<CONCatapuItBomb>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;

protected:
    eTargetLevel bombTargetLevel() const override { return eTargetLevel::BaseOnly; }
};
