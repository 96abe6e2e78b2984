#pragma once

#include "battle/shots/CONProjectile.h"

// A timed area hit placed where a blow lands: its box strikes each opposing character that overlaps
// it while it lives, up to the record's maximum hit count over its whole life, bases included.
// `shoot` is the standard burst (4 x 4 for 0.2 s), `shootWide` a given box for 0.4 s or for a
// lifetime (-1: until its owner retires it).
class CONWAatk : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONWAatk>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;
    void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, platform::Vector2 inCenter,
                   platform::Vector2 inSize) override;
    void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, platform::Vector2 inCenter,
                   platform::Vector2 inSize, float lifeTime) override;
    // The box's offset and size; a later shot sets them again.
    void setSize(platform::Vector2 inCenter, platform::Vector2 inSize);

    float _tempLifeTime = 0;
    bool bInfinity = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The area the shots open: the attack area here, the heal area for heals.
    virtual platform::Ref<platform::GameObject>& areaObject() { return _attackColliderObj; }
    virtual platform::Ref<UCCollider2D>& area() { return _attackCol; }

private:
    // Record, area on with its box, team: false when the shot has no record.
    bool open(const std::shared_ptr<BaseHitData>& inData, eTeam inTeam, platform::Vector2 inCenter,
              platform::Vector2 inSize);
    platform::Vector3 areaPosition();
};
