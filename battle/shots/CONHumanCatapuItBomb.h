#pragma once

#include "battle/shots/CONBomb.h"

// The player's catapult stone: thrown by distance band and coming down 2.5 below its aim.
class CONHumanCatapuItBomb : public CONBomb {
public:
    static void describe(platform::TypeBuilder<CONHumanCatapuItBomb>& t);

    void shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                      const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff);

protected:
    float landingDrop() const override { return 2.5f; }
};
