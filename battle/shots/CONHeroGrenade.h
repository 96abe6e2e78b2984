#pragma once

#include "battle/shots/CONBomb.h"

// A hero's add-attack grenade: on landing the standard burst, on touching a victim first the box
// given to its shot for 0.4 s.
class CONHeroGrenade : public CONBomb {
public:
    static void describe(platform::TypeBuilder<CONHeroGrenade>& t);

    using CONBomb::shootWide;
    void shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                   const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, platform::Vector2 inCenter,
                   platform::Vector2 inSize) override;

    platform::Vector2 _tempCenter;
    platform::Vector2 _tempSize;

protected:
    void burst(bool onContact) override;
};
