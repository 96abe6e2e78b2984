/*
 * Throws a bomb with fixed numbers through the base's throwAt, ignoring the effect passed in and
 * setting Fx_BombBlast for the burst.
 */
#include "battle/shots/CONCatapuItBomb.h"

void CONCatapuItBomb::describe(platform::TypeBuilder<CONCatapuItBomb>& t) {
    t.base<CONBomb>();
}

void CONCatapuItBomb::shoot(const platform::Vector3& targetVec, eTeam inTeam,
                            const std::shared_ptr<BaseHitData>& inData, ePrefabs) {
    eBlastEff = ePrefabs::Fx_BombBlast;
    throwAt(targetVec, inTeam, inData, 18, 1, 18);
}
