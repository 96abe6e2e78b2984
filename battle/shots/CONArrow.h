#pragma once

#include "battle/shots/CONProjectile.h"

// A ballistic arrow: thrown towards its aimed point at a speed chosen by how far the aim lies from
// the castle, turned along its flight every frame, and stopped where it comes down past the aimed
// point, leaving its debris. It retires once its hits are used up.
// Template field: "_xVel".
class CONArrow : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONArrow>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;
    void attackSuccess() override;

    bool _bStop = false;
    ePrefabs _broken = ePrefabs::None;
    float _xVel = 22;
    float _distanceVel = 1;

protected:
    void Awake() override;
    void Update() override;

    // The debris the kind leaves when it lands; None for none.
    virtual ePrefabs debrisOf(ePrefabs kind) const;
    // How far below the aimed y the arrow comes down.
    virtual float landingDrop() const { return 2.0f; }
    // Horizontal speeds of the two bands nearest the castle for aims above y 5.
    virtual float nearSpeed() const { return 20.0f; }
    virtual float nearestSpeed() const { return 10.0f; }

    // The sprite turned along the velocity.
    void turnSprite();
    // Common to every arrow's shot: launch centre, record, team, aim and the attack area on; false
    // when the shot has no record.
    bool beginShot(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData);

private:
    bool hasLanded() const;
    void land();
};
