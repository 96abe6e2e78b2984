#pragma once

#include "battle/shots/CONBomb.h"

// The cannon and ballista towers' shot: a slow throw by hand, or a tower's throw with its own
// power and burst effect.
class CONThrowingBomb : public CONBomb {
public:
    static void describe(platform::TypeBuilder<CONThrowingBomb>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;
    void shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                      const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff);
};
