#pragma once

#include "battle/shots/CONArrow.h"

// The skeleton bowmen's arrow: one speed whatever the distance, straight at its aim, striking only
// bases; it always leaves the skeleton's debris.
class CONSkeletonArrow : public CONArrow {
public:
    static void describe(platform::TypeBuilder<CONSkeletonArrow>& t);

    CONSkeletonArrow() { _xVel = 20; }

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;

protected:
    void OnEnable() override;
    ePrefabs debrisOf(ePrefabs) const override { return ePrefabs::BrokenArrowSkeleton; }
    float landingDrop() const override { return 0.0f; }
};
