#pragma once

#include "battle/shots/CONProjectile.h"

// A spinning throw that bounces where it comes down, each bounce halving its speed, and vanishes at
// its fourth touch of the ground (or once its hits are used up).
class CONBouncingProjectile : public CONProjectile {
public:
    static void describe(platform::TypeBuilder<CONBouncingProjectile>& t);

    void shoot(const platform::Vector3& targetVec, eTeam inTeam, const std::shared_ptr<BaseHitData>& inData,
               ePrefabs inEff) override;
    void attackSuccess() override;

    int _myBounceCount = 0;
    int _myBounceMax = 3;
    float _shootYvelocity = 0;
    float _rotSpeed = 0;
    float _myAngle = 0;
    float _rotAcSpeed = 0;
    float _myQ = 0;
    float _throwingXvel = 0;

protected:
    void Awake() override;
    void Update() override;
};
