/*
 * Flies an arrow under gravity from the shot to its landing. Awake fixes the debris kind; shoot
 * then sets the speed and the landing point, and Update bends the velocity, turns the sprite and
 * tests for landing each frame. _bStop ties these together: shoot clears it last, land sets it
 * first, and while it is set Update neither turns the sprite nor lands again.
 */
#include "battle/shots/CONArrow.h"

#include <cmath>

#include "battle/managers/MGPool.h"
#include "battle/shots/ShotMaths.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using platform::Vector3;

void CONArrow::describe(platform::TypeBuilder<CONArrow>& t) {
    t.base<CONProjectile>().field("_xVel", &CONArrow::_xVel);
}

void CONArrow::Awake() {
    CONProjectile::Awake();
    _broken = debrisOf(_myKind);
}

ePrefabs CONArrow::debrisOf(ePrefabs kind) const {
    switch (kind) {
        case ePrefabs::Minion_Bow_Arrow:
            return ePrefabs::BrokenArrowMinion;
        case ePrefabs::NewburyArrow:
            return ePrefabs::BrokenArrowNewbury;
        case ePrefabs::NewburyArrowSkill:
            return ePrefabs::BrokenArrowNewburySkill;
        default:
            return ePrefabs::None;
    }
}

// Passes None to the base shoot, so an effect given to the arrow's shoot is dropped.
bool CONArrow::beginShot(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData) {
    CONProjectile::shoot(targetVec, inTeam, inData, ePrefabs::None);
    return launch(targetVec, inTeam, inData, _hitData);
}

void CONArrow::shoot(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                     ePrefabs) {
    if (!beginShot(targetVec, inTeam, inData)) return;
    const ShotMaths::ArrowBand band = ShotMaths::arrowBand(std::abs(ShotMaths::castleX() - targetVec.x),
                                                           targetVec.y, nearSpeed(), nearestSpeed());
    _xVel = band.xVel;
    _distanceVel = band.distanceVel;
    // The band's two factors move the landing x, and both the rise and hasLanded use this moved x;
    // the side to fly to still comes from the unscaled aim.
    _myTargetPos.x = targetVec.x * band.aimFactor * band.aimFactor2;
    const float centerX = getCenter().x;
    setVelocity(
        {shotSign(targetVec.x) * _xVel * _distanceVel, Global::getYvel(_myTargetPos.x, centerX, _xVel), 0});
    turnSprite();
    _bStop = false;
    logShot(_myTargetPos);
}

void CONArrow::attackSuccess() {
    CONProjectile::attackSuccess();
    retireAtMaxHit();
}

void CONArrow::Update() {
    firstUpdateOnce();
    setVelocity(
        {_myVelocity.x, _myVelocity.y + Environments::_gravity * platform::Time::deltaTime(), _myVelocity.z});
    if (_bStop) return;
    turnSprite();
    if (hasLanded()) land();
}

void CONArrow::turnSprite() {
    if (_mySpriteTs) _mySpriteTs->setLocalRotation(ShotMaths::headingDegrees(_myVelocity));
}

// The side the sprite points to decides what counts as past the aim: at 350 degrees x must have
// reached the target from the left, at 200 from the right. Without a sprite the heading is 0, so
// right. The arrow must also be falling, or one shot from below its aim could land while still
// rising. With an aimed y of 1 and a drop of 2 it lands at y -1 or lower.
bool CONArrow::hasLanded() const {
    const Vector3 at = transform().position();
    const float heading = _mySpriteTs ? ShotMaths::normalizedDegrees(_mySpriteTs->rotation()) : 0.0f;
    const bool pointsRight = heading < 90.0f || heading >= 270.0f;
    const bool passed = pointsRight ? at.x >= _myTargetPos.x : at.x <= _myTargetPos.x;
    return passed && at.y <= _myTargetPos.y - landingDrop() && !_bStop && _myVelocity.y < 0;
}

// Without a pool, or when the pool gives no object, the arrow leaves no debris but still retires.
void CONArrow::land() {
    _bStop = true;
    setVelocity({0, 0, 0});
    if (_broken != ePrefabs::None) {
        MGPool* pool = GameSceneClass::_gMGPool.get();
        if (CONEntity* debris = pool ? pool->createObj(_broken, transform().position()) : nullptr) {
            if (_mySpriteTs) {
                platform::Transform& ts = debris->transform();
                ts.setLocalScale(_mySpriteTs->localScale());
                ts.setRotation(_mySpriteTs->rotation());
                ts.setLocalRotation(_mySpriteTs->localRotation());
            }
        }
    }
    retire("landed");
}
