/*
 * Supplies the steps that shots share, from accepting a hit record and joining a team to spinning,
 * bursting and going back to the pool. launch runs the opening steps in a fixed order and reports
 * whether the shot is still alive afterwards. Retiring only deactivates the object, so state that
 * must not carry over is reset when it is enabled again.
 */
#include "battle/shots/CONProjectile.h"

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGPool.h"
#include "battle/shots/CONWAatk.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using platform::Vector3;

namespace {

// Shared by all projectiles and raised before use, so the first number is 1 and 0 can mean "not
// numbered yet".
int shotIdNumber = 0;

}  // namespace

void CONProjectile::describe(platform::TypeBuilder<CONProjectile>& t) {
    t.base<CONEntity>();
}

void CONProjectile::Awake() {
    CONEntity::Awake();
    _mySpriteTs = transform().Find("SpriteObject");
}

void CONProjectile::OnEnable() {
    CONEntity::OnEnable();
    // Hits left from the previous flight would otherwise make retireAtMaxHit end the new one
    // early.
    _myHitCurCount = 0;
}

void CONProjectile::shoot(const Vector3&, eTeam, const std::shared_ptr<BaseHitData>&, ePrefabs) {
    _originPos = getCenter();
}

void CONProjectile::shootWide(const Vector3&, eTeam, const std::shared_ptr<BaseHitData>&, ePrefabs,
                              platform::Vector2, platform::Vector2) {}

void CONProjectile::shootWide(const Vector3&, eTeam, const std::shared_ptr<BaseHitData>&, ePrefabs,
                              platform::Vector2, platform::Vector2, float) {}

CONProjectile& CONProjectile::setShooter(CONEntity& shooter) {
    _myShooter = shooter;
    return *this;
}

sAttackPower CONProjectile::getAttackPower() const {
    return _hitData ? _hitData->_attackPower : sAttackPower::zero();
}

std::shared_ptr<BaseHitData> CONProjectile::getHitData() {
    return _hitData;
}

bool CONProjectile::acceptRecord(const std::shared_ptr<BaseHitData>& inData) {
    // Numbered before the check, so that a shot refused for want of a record has its number too.
    takeLogId();
    if (inData) return true;
    spdlog::warn("{} was shot without a hit record; it retires", logName());
    retire("norecord");
    return false;
}

bool CONProjectile::launch(const Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                           std::shared_ptr<BaseHitData>& keep) {
    if (!acceptRecord(inData)) return false;
    // Stored before setTeam, whose first poll can already strike; `keep` is whichever field the
    // caller wants the record in.
    keep = inData;
    setTeam(inTeam);
    _myTargetPos = targetVec;
    switchAttackAreaOn();
    // Joining the team polls at once: a victim already inside may have used the shot up.
    return isActive();
}

void CONProjectile::retireAtMaxHit() {
    // The active test keeps a shot that has already retired from being logged a second time.
    if (isActive() && _myHitCurCount >= getMaxHit()) retire("hits");
}

float CONProjectile::shotSign(float targetX) const {
    return targetX < getCenter().x ? -1.0f : 1.0f;
}

void CONProjectile::switchAttackAreaOn() {
    if (_attackColliderObj && !_attackColliderObj->activeSelf()) _attackColliderObj->SetActive(true);
}

// A reused object keeps its first number, since only 0 is replaced.
void CONProjectile::takeLogId() {
    // Shots number themselves apart from the team members, whose numbering stays as it is.
    if (_myId == 0) _myId = ++shotIdNumber;
}

void CONProjectile::logShot(const Vector3& to) {
    // Taken even when nothing is recorded, so the numbering does not depend on whether the log is
    // on.
    takeLogId();
    if (!platform::EventLog::recording()) return;
    const CONEntity* shooter = _myShooter.get();
    platform::EventLog::record("shot", "{} by {} to ({:.4f}, {:.4f})", logName(),
                               shooter ? shooter->logName() : std::string("none"), to.x, to.y);
}

void CONProjectile::retire(CONEntity& entity, std::string_view reason) {
    if (platform::EventLog::recording())
        platform::EventLog::record("retire", "{} {}", entity.logName(), reason);
    entity.setActive(false);
}

void CONProjectile::spin(float& rotSpeed, float& angle, float rotAcSpeed) {
    const float dt = platform::Time::deltaTime();
    // The speed changes first and the new speed moves the angle: at 600 with no slowing, a step of
    // 0.02 s adds 12 degrees. Nothing stops the speed at zero, so a positive rotAcSpeed in the end
    // reverses the spin.
    rotSpeed -= rotAcSpeed * dt;
    angle += rotSpeed * dt;
    transform().setLocalRotation(angle);
}

void CONProjectile::startSpin(float& rotSpeed, float& angle, float& rotAcSpeed) {
    rotSpeed = 600;
    rotAcSpeed = 0;
    // Each call uses up one draw, so adding or dropping a call shifts the later results of that
    // random stream.
    angle = static_cast<float>(platform::Random::Range(0, 180));
}

CONWAatk* CONProjectile::takeBurstArea() {
    const Vector3 at = transform().position();
    if (platform::EventLog::recording())
        platform::EventLog::record("burst", "{} at ({:.4f}, {:.4f})", logName(), at.x, at.y);
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // The cast also gives null when the pool returns nothing or an object of another type, so
    // callers must test the result.
    auto* area = pool ? dynamic_cast<CONWAatk*>(pool->createObj(ePrefabs::WideAreaAtk, at)) : nullptr;
    // The area's shooter is this projectile, not the entity that launched it.
    if (area) area->setShooter(*this);
    return area;
}
