/*
 * Launches an arrow at a fixed horizontal speed, with Global::getYvel giving the vertical speed
 * from the start x, the target x and that speed.
 */
#include "battle/shots/CONSkeletonArrow.h"

#include "core/registry/Global.h"

void CONSkeletonArrow::describe(platform::TypeBuilder<CONSkeletonArrow>& t) {
    t.base<CONArrow>();
}

void CONSkeletonArrow::OnEnable() {
    CONArrow::OnEnable();
    // Set after the base's OnEnable so that nothing done there can replace it.
    _myTargetLv = eTargetLevel::BaseOnly;
}

void CONSkeletonArrow::shoot(const platform::Vector3& targetVec, eTeam inTeam,
                             const std::shared_ptr<BaseHitData>& inData, ePrefabs) {
    if (!beginShot(targetVec, inTeam, inData)) return;
    const float centerX = getCenter().x;
    setVelocity({shotSign(targetVec.x) * _xVel, Global::getYvel(centerX, targetVec.x, _xVel), 0});
    turnSprite();
    _bStop = false;
    logShot(_myTargetPos);
}
