#pragma once

#include <memory>
#include <string_view>

#include "battle/actors/CONEntity.h"
#include "platform/engine/Vector2.h"

class CONWAatk;

// The base of everything a shooter launches from the pool: it keeps the shooter's record and lets
// its own areas do the striking (the victim's overlap rule applies the record). A shot is one call
// after the pool has placed and enabled it; retiring is setActive(false).
class CONProjectile : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONProjectile>& t);

    // The base records the launch centre and nothing else.
    virtual void shoot(const platform::Vector3& targetVec, eTeam inTeam,
                       const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff);
    // Area shots: a box given by its offset from the projectile and its size, optionally with a
    // lifetime. Nothing in the base.
    virtual void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                           const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff,
                           platform::Vector2 inCenter, platform::Vector2 inSize);
    virtual void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                           const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff,
                           platform::Vector2 inCenter, platform::Vector2 inSize, float lifeTime);

    // Names the shooter in the event log's shot line; shooters set it before the shot call.
    CONProjectile& setShooter(CONEntity& shooter);

    // Gives a shot, effect or debris back to the pool with the reason in the event log: "landed",
    // "hits", "edge" or "time".
    static void retire(CONEntity& entity, std::string_view reason);

    sAttackPower getAttackPower() const override;
    std::shared_ptr<BaseHitData> getHitData() override;

    platform::Ref<platform::Transform> _mySpriteTs;
    platform::Vector3 _myTargetPos;
    platform::Vector3 _originPos;
    platform::Ref<CONEntity> _myShooter;

protected:
    void Awake() override;
    void OnEnable() override;

    // A shot without a record is logged and retires, striking nothing: false then.
    bool acceptRecord(const std::shared_ptr<BaseHitData>& inData);
    // The common start of a flight: the record accepted into `keep`, the team joined (its attack
    // area, which rests on, bound and polling), the aim kept and the attack area on. False when the
    // shot has no record, or when a victim inside the area at once has used it up.
    bool launch(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                std::shared_ptr<BaseHitData>& keep);
    // Retires once the hit counter has reached the record's maximum.
    void retireAtMaxHit();
    // -1 when the x lies left of the projectile's centre, +1 otherwise.
    float shotSign(float targetX) const;
    void switchAttackAreaOn();
    // The event log's shot line, to the point given.
    void logShot(const platform::Vector3& to);
    // The projectile's number in the log, given on its first shot.
    void takeLogId();
    // Gives the projectile back to the pool with the reason in the event log: "landed", "hits",
    // "edge" or "time".
    void retire(std::string_view reason) { retire(*this, reason); }
    // A standard area hit taken from the pool at the projectile, logged as its burst; nullptr
    // without a pool.
    CONWAatk* takeBurstArea();
    // One frame of a spin slowing by rotAcSpeed: the whole projectile turns to the angle.
    void spin(float& rotSpeed, float& angle, float rotAcSpeed);
    // A spin of 600 degrees a second from a whole angle below 180 drawn from the engine's stream.
    static void startSpin(float& rotSpeed, float& angle, float& rotAcSpeed);
};
