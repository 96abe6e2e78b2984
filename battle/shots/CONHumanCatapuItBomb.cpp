/*
 * Chooses throwing numbers from three bands of horizontal distance and hands them to the base's
 * throwAt.
 */
#include "battle/shots/CONHumanCatapuItBomb.h"

#include <cmath>

void CONHumanCatapuItBomb::describe(platform::TypeBuilder<CONHumanCatapuItBomb>& t) {
    t.base<CONBomb>();
}

void CONHumanCatapuItBomb::shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                                        const std::shared_ptr<BaseHitData>& inData, ePrefabs,
                                        float throwPower, ePrefabs blastEff) {
    eBlastEff = blastEff;
    const float d = std::abs(targetVec.x - getCenter().x);
    // Upper bounds are exclusive: a distance of exactly 2.5 takes the middle band with 0.9 and 3,
    // and exactly 5 takes the last.
    if (d < 2.5f) {
        throwAt(targetVec, inTeam, inData, throwPower, 3, 12.0f / 1.5f);
    } else if (d < 5.0f) {
        throwAt(targetVec, inTeam, inData, throwPower, 0.9f, 12.0f / 4.0f);
    } else {
        throwAt(targetVec, inTeam, inData, throwPower, 0.7f, 12.0f / 0.7f);
    }
}
