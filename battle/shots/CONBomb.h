#pragma once

#include "battle/shots/CONProjectile.h"

// What every bomb, stone and grenade shares: a spinning ballistic throw that does no damage itself.
// Coming down below its aim, or touching a victim first (which takes the bomb's own harmless contact
// record), it bursts into a standard area hit carrying the shooter's record, and retires.
class CONBomb : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONBomb>& t);

    void attackSuccess() override;

    float _shootYvelocity = 0;
    std::shared_ptr<BaseHitData> _realData;
    float _rotSpeed = 0;
    float _myAngle = 0;
    float _rotAcSpeed = 0;
    float _myQ = 0;
    float _throwingXvel = 0;
    ePrefabs eBlastEff = ePrefabs::Fx_BombBlast;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The throw: upward speed from getYvel with `launchPower`, times `factor`, and the horizontal
    // speed towards the aim. False when the shot has no record.
    bool throwAt(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
                 float launchPower, float factor, float horizontalSpeed, bool recordCentre = true);
    // The burst on landing or on contact: a standard area hit at the bomb with its effect.
    virtual void burst(bool onContact);
    // How far below the aimed y the bomb comes down.
    virtual float landingDrop() const { return 0.2f; }
    // Which victims its own area may touch.
    virtual eTargetLevel bombTargetLevel() const { return eTargetLevel::All; }
};
