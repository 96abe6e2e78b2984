/*
 * Throws a spinning projectile that rebounds near its aimed height, losing half its speed each
 * time, and retires at a later descent or once its hits are used up. shoot sets the velocity and
 * resets the bounce count; Update spends the bounces.
 */
#include "battle/shots/CONBouncingProjectile.h"

#include "battle/hits/BaseHitData.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

constexpr float kThrowSpeed = 14;

}  // namespace

void CONBouncingProjectile::describe(platform::TypeBuilder<CONBouncingProjectile>& t) {
    t.base<CONProjectile>();
}

void CONBouncingProjectile::Awake() {
    CONProjectile::Awake();
    _myBounceMax = 3;
    _hitData = std::make_shared<BaseHitData>();
}

void CONBouncingProjectile::shoot(const platform::Vector3& targetVec, eTeam inTeam,
                                  const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    startSpin(_rotSpeed, _myAngle, _rotAcSpeed);
    if (!launch(targetVec, inTeam, inData, _hitData)) return;
    const float centerX = getCenter().x;
    _shootYvelocity = Global::getYvel(targetVec.x, centerX, kThrowSpeed);
    setVelocity({shotSign(targetVec.x) * kThrowSpeed, _shootYvelocity, 0});
    _myBounceCount = 0;
    logShot(targetVec);
}

void CONBouncingProjectile::attackSuccess() {
    CONProjectile::attackSuccess();
    retireAtMaxHit();
}

void CONBouncingProjectile::Update() {
    firstUpdateOnce();
    spin(_rotSpeed, _myAngle, _rotAcSpeed);
    _myQ = _myAngle;
    setVelocity(
        {_myVelocity.x, _myVelocity.y + Environments::_gravity * platform::Time::deltaTime(), _myVelocity.z});
    // Rising shots are passed over, so a bounce is not counted again while the projectile climbs
    // back from below the line.
    if (transform().position().y >= _myTargetPos.y - 0.2f || _myVelocity.y >= 0) return;
    // With a maximum of 3, the fourth descent below the line retires it.
    if (_myBounceCount >= _myBounceMax) {
        retire("landed");
        return;
    }
    ++_myBounceCount;
    // A velocity of (14, -8) becomes (7, 4); over three bounces the horizontal speed goes 14, 7,
    // 3.5, 1.75.
    setVelocity({_myVelocity.x * 0.5f, _myVelocity.y * -0.5f, _myVelocity.z});
}
