/*
 * Both throws store the burst effect in eBlastEff and then hand the flight to throwAt.
 */
#include "battle/shots/CONThrowingBomb.h"

void CONThrowingBomb::describe(platform::TypeBuilder<CONThrowingBomb>& t) {
    t.base<CONBomb>();
}

void CONThrowingBomb::shoot(const platform::Vector3& targetVec, eTeam inTeam,
                            const std::shared_ptr<BaseHitData>& inData, ePrefabs) {
    eBlastEff = ePrefabs::Fx_BombBlast;
    throwAt(targetVec, inTeam, inData, 6, 1, 6);
}

void CONThrowingBomb::shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                                   const std::shared_ptr<BaseHitData>& inData, ePrefabs, float throwPower,
                                   ePrefabs blastEff) {
    eBlastEff = blastEff;
    // The last number is half the throw power: a power of 12 passes 12, 1 and 6.
    throwAt(targetVec, inTeam, inData, throwPower, 1, throwPower * 0.5f);
}
