#pragma once

#include "combatants/monsters/CONMonster.h"

// The skeleton archers (bowman, archer): a skeleton arrow at the target point.
class CONSkeletonBowman : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSkeletonBowman>& t);
    CONSkeletonBowman() : CONMonster(Attack::Shot, BossHp::No) {}

    void RangeAttack() override;
};
