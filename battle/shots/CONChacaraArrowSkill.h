#pragma once

#include <string>
#include <vector>

#include "battle/shots/CONProjectile.h"
#include "platform/engine/Routine.h"

namespace platform {
class SkeletonAnimation;
struct SkeletonAnimationData;
}  // namespace platform

// The vine marker of a hero skill: it plays its vine over and under the target for the catch's
// time and strikes nothing (it never joins the overlap registry).
// Template field: "_skelAniArr" (the first skeleton over the target, the others under it).
class CONChacaraArrowSkill : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONChacaraArrowSkill>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;

    std::vector<platform::Ref<platform::SkeletonAnimation>> _skelAniArr;
    std::string _overlayerAniNm;
    std::string _underlayerAniNm;
    const platform::SkeletonAnimationData* _animation = nullptr;
    float _tempLifeTime = 0;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playVines();
    // The record's catch time; 0 (logged) for a record that is not a catch.
    float catchTime(const BaseHitData& data) const;
};
