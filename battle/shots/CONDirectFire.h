#pragma once

#include "battle/shots/CONProjectile.h"

// A straight shot without gravity that flies until it leaves the camera's view or uses up its hits.
// It strikes only bases unless it carries the ice blast, which lets it strike anyone and bursts
// into an area hit at every strike. Its sprite is mirrored for the monsters' side and for shots
// aimed left.
// Template field: "_xVel".
class CONDirectFire : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONDirectFire>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;
    // The spinning form; it keeps striking only bases.
    void rotateShoot(const platform::Vector3& targetVec, eTeam inTeam,
                     const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff);
    void attackSuccess() override;
    void firstUpdate() override;

    float _xVel = 10;
    float maxX = 0;
    float minX = 0;
    float _rotSpeed = 0;
    float _myAngle = 0;
    float _rotAcSpeed = 0;
    float _myQ = 0;
    bool _bRotate = false;
    bool _bFxIceBlast = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool beginShot(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff);
    void mirrorSprite(float scaleX);
};
