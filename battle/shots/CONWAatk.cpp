/*
 * Turns a shot into a box that stays open for a while. Each shot goes through open(), which takes
 * the record, switches the area on, sizes it and sets the team; only then is the lifetime set that
 * Update counts down. The collider is reached through areaObject() and area(), so a subclass that
 * overrides them redirects the whole sequence.
 */
#include "battle/shots/CONWAatk.h"

#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGPool.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using platform::Vector2;
using platform::Vector3;

void CONWAatk::describe(platform::TypeBuilder<CONWAatk>& t) {
    t.base<CONProjectile>();
}

void CONWAatk::Awake() {
    CONProjectile::Awake();
    // Gives the shot an empty record of its own until open() puts the caller's in its place.
    _hitData = std::make_shared<BaseHitData>();
}

void CONWAatk::OnEnable() {
    CONProjectile::OnEnable();
    // Box and endless flag return to their defaults at each enabling, so an earlier shot's values
    // do not carry over.
    setSize({0, 0}, {10, 10});
    bInfinity = false;
}

void CONWAatk::OnDisable() {
    CONProjectile::OnDisable();
    if (areaObject()) areaObject()->SetActive(false);
}

void CONWAatk::setSize(Vector2 inCenter, Vector2 inSize) {
    if (UCCollider2D* box = area().get()) {
        box->_colPos = inCenter;
        box->_colSize = inSize;
    }
}

Vector3 CONWAatk::areaPosition() {
    return areaObject() ? areaObject()->transform().position() : transform().position();
}

bool CONWAatk::open(const std::shared_ptr<BaseHitData>& inData, eTeam inTeam, Vector2 inCenter,
                    Vector2 inSize) {
    if (!acceptRecord(inData)) return false;
    _hitData = inData;
    if (areaObject() && !areaObject()->activeSelf()) areaObject()->SetActive(true);
    setSize(inCenter, inSize);
    setTeam(inTeam);
    return true;
}

void CONWAatk::shoot(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                     ePrefabs inEff) {
    CONProjectile::shoot(targetVec, inTeam, inData, inEff);
    logShot(transform().position());
    if (!open(inData, inTeam, {0, 0}, {4, 4})) return;
    if (inEff != ePrefabs::None) Global::playParticle(inEff, areaPosition());
    _tempLifeTime = 0.2f;
}

void CONWAatk::shootWide(const Vector3&, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                         ePrefabs inEff, Vector2 inCenter, Vector2 inSize) {
    logShot(transform().position());
    if (!open(inData, inTeam, inCenter, inSize)) return;
    if (inEff != ePrefabs::None) {
        if (MGPool* pool = GameSceneClass::_gMGPool.get()) pool->createObj(inEff, areaPosition());
    }
    _tempLifeTime = 0.4f;
}

void CONWAatk::shootWide(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                         ePrefabs inEff, Vector2 inCenter, Vector2 inSize, float lifeTime) {
    shootWide(targetVec, inTeam, inData, inEff, inCenter, inSize);
    // The inner call may have been refused for want of a record; an inactive shot gets no
    // lifetime.
    if (!isActive()) return;
    _tempLifeTime = lifeTime;
    // Only exactly -1 means endless; a lifetime of -0.5 is retired at the next Update.
    bInfinity = lifeTime == -1.0f;
}

void CONWAatk::Update() {
    firstUpdateOnce();
    if (bInfinity) return;
    // Tested before the subtraction, so the shot ends one Update after its time falls below zero:
    // 0.2 s at 0.0625 s a frame is used up by the fourth Update and retired in the fifth.
    if (_tempLifeTime < 0) {
        retire("time");
        return;
    }
    _tempLifeTime -= platform::Time::deltaTime();
}
