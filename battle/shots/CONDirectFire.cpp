/*
 * Flies a shot along x, upright or spinning, until it passes an x limit taken from the camera.
 * Both kinds of shot go through beginShot, which checks and stores the record, and then join the
 * team, switch the area on and set the velocity. Update only turns the shot and tests the limits.
 * Strikes arrive in attackSuccess, which may burst and then retires a shot whose hits are used up.
 */
#include "battle/shots/CONDirectFire.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "battle/shots/CONWAatk.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using platform::Vector3;

void CONDirectFire::describe(platform::TypeBuilder<CONDirectFire>& t) {
    t.base<CONProjectile>().field("_xVel", &CONDirectFire::_xVel);
}

void CONDirectFire::OnEnable() {
    CONProjectile::OnEnable();
    // Set again at each activation, because an ice blast shot widens the level to All and the
    // pooled object would otherwise keep it.
    _myTargetLv = eTargetLevel::BaseOnly;
}

void CONDirectFire::firstUpdate() {
    CONProjectile::firstUpdate();
    const platform::Camera* camera = GameSceneClass::_mainCam.get();
    if (!camera) {
        spdlog::warn("{}: no main camera; the shot flies without edges", logName());
        // Infinite limits make both edge comparisons in Update false, which leaves the hit count
        // to end the flight.
        maxX = std::numeric_limits<float>::infinity();
        minX = -maxX;
        return;
    }
    maxX = camera->ViewportToWorldPoint({1, 0, 0}).x;
    minX = camera->ViewportToWorldPoint({0, 0, 0}).x;
}

bool CONDirectFire::beginShot(const Vector3& targetVec, eTeam inTeam,
                              const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff) {
    // The qualified call runs the base version, which records the launch centre; an unqualified
    // one would dispatch back to shoot here and recurse.
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    if (!acceptRecord(inData)) return false;
    _hitData = inData;
    return true;
}

void CONDirectFire::shoot(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                          ePrefabs inEff) {
    if (!beginShot(targetVec, inTeam, inData, inEff)) return;
    _bRotate = false;
    _bFxIceBlast = false;
    // The flag and the target level must be settled before setTeam, which polls at once and may
    // already strike a victim.
    if (inEff == ePrefabs::Fx_IceBlast) {
        _bFxIceBlast = true;
        _myTargetLv = eTargetLevel::All;
    }
    setTeam(inTeam);
    // A victim inside the area may have used the shot up during setTeam; a retired shot gets no
    // velocity and no shot line.
    if (!isActive()) return;
    _myTargetPos = targetVec;
    switchAttackAreaOn();
    const float s = shotSign(targetVec.x);
    setVelocity({_xVel * s, 0, 0});
    if (inTeam == eTeam::Team1) mirrorSprite(1);
    // Overrides the line above where needed: a Team1 shot aimed left is set to 1 and then to -1,
    // while a Team2 shot ends at -1 whichever way it flies.
    if (s < 0 || inTeam == eTeam::Team2) mirrorSprite(-1);
    logShot(targetVec);
}

void CONDirectFire::rotateShoot(const Vector3& targetVec, eTeam inTeam,
                                const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff) {
    if (!beginShot(targetVec, inTeam, inData, inEff)) return;
    _bRotate = true;
    setTeam(inTeam);
    if (!isActive()) return;
    _myTargetPos = targetVec;
    switchAttackAreaOn();
    // Overwrites all three fields, so values left from an earlier flight do not matter.
    startSpin(_rotSpeed, _myAngle, _rotAcSpeed);
    setVelocity({_xVel * shotSign(targetVec.x), 0, 0});
    mirrorSprite(inTeam == eTeam::Team1 ? 1.0f : -1.0f);
    logShot(targetVec);
}

void CONDirectFire::mirrorSprite(float scaleX) {
    if (_mySpriteTs) _mySpriteTs->setLocalScale({scaleX, 1, 1});
}

void CONDirectFire::attackSuccess() {
    CONProjectile::attackSuccess();
    // The burst comes before the hit count is checked, so the last permitted strike bursts too.
    if (_bFxIceBlast) {
        if (CONWAatk* area = takeBurstArea())
            area->shoot(transform().position(), _myTeam, _hitData, ePrefabs::Fx_IceBlast);
    }
    retireAtMaxHit();
}

void CONDirectFire::Update() {
    firstUpdateOnce();
    if (_bRotate) {
        spin(_rotSpeed, _myAngle, _rotAcSpeed);
        _myQ = _myAngle;
    }
    const float x = transform().position().x;
    if (x > maxX || x < minX) retire("edge");
}
