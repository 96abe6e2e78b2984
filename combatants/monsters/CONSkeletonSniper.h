#pragma once

#include "combatants/monsters/CONMonster.h"

// The skeleton sniper: shoots as the hunter; its HP fills the boss gauge every frame, also when a
// wave spawns it as an ordinary monster.
class CONSkeletonSniper : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSkeletonSniper>& t);
    CONSkeletonSniper() : CONMonster(Attack::Shot, BossHp::Yes) {}

    void RangeAttack() override;

    // The point the current shot hits.
    platform::Vector3 _shootPos;
};
