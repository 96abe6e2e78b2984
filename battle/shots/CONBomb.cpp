/*
 * Throws a spinning bomb and turns its landing or first contact into one area hit. Two records are
 * kept apart: _hitData, made in Awake, belongs to the bomb's own contact, while _realData goes
 * through launch and is handed to the area in burst. Update and attackSuccess both end in burst,
 * which retires the bomb.
 */
#include "battle/shots/CONBomb.h"

#include "battle/hits/BaseHitData.h"
#include "battle/shots/CONWAatk.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using platform::Vector3;

void CONBomb::describe(platform::TypeBuilder<CONBomb>& t) {
    t.base<CONProjectile>();
}

void CONBomb::Awake() {
    CONProjectile::Awake();
    _hitData = std::make_shared<BaseHitData>();
}

void CONBomb::OnEnable() {
    CONProjectile::OnEnable();
    _myTargetLv = bombTargetLevel();
}

bool CONBomb::throwAt(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                      float launchPower, float factor, float horizontalSpeed, bool recordCentre) {
    if (recordCentre) CONProjectile::shoot(targetVec, inTeam, inData, ePrefabs::None);
    startSpin(_rotSpeed, _myAngle, _rotAcSpeed);
    if (!launch(targetVec, inTeam, inData, _realData)) return false;
    const float centerX = getCenter().x;
    // The factor scales only the rise: a result of 10 with factor 0.5 climbs at 5, while the
    // horizontal speed stays as given.
    _shootYvelocity = Global::getYvel(targetVec.x, centerX, launchPower);
    _shootYvelocity *= factor;
    setVelocity({shotSign(targetVec.x) * horizontalSpeed, _shootYvelocity, 0});
    logShot(targetVec);
    return true;
}

void CONBomb::attackSuccess() {
    CONProjectile::attackSuccess();
    // The base call may already have switched the bomb off; the check keeps it from bursting then.
    if (isActive()) burst(true);
}

void CONBomb::Update() {
    firstUpdateOnce();
    spin(_rotSpeed, _myAngle, _rotAcSpeed);
    _myQ = _myAngle;
    setVelocity(
        {_myVelocity.x, _myVelocity.y + Environments::_gravity * platform::Time::deltaTime(), _myVelocity.z});
    // With an aimed y of 1 and the default drop of 0.2 it bursts below 0.8, and only while
    // falling.
    if (transform().position().y < _myTargetPos.y - landingDrop() && _myVelocity.y < 0) burst(false);
}

void CONBomb::burst(bool onContact) {
    if (CONWAatk* area = takeBurstArea()) area->shoot(transform().position(), _myTeam, _realData, eBlastEff);
    retire(onContact ? "hits" : "landed");
}
