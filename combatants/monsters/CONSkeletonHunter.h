#pragma once

#include "combatants/monsters/CONMonster.h"

// The skeleton rifleman: an area hit where its target stands, or at the stored target point when
// the target is gone.
class CONSkeletonHunter : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSkeletonHunter>& t);
    CONSkeletonHunter() : CONMonster(Attack::Shot, BossHp::No) {}

    void RangeAttack() override;

    // The point the current shot hits.
    platform::Vector3 _shootPos;
};
