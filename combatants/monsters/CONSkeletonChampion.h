#pragma once

#include "combatants/monsters/CONMonster.h"

// The skeletons' boss: melee, and its HP fills the boss gauge every frame.
class CONSkeletonChampion : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSkeletonChampion>& t);
    CONSkeletonChampion() : CONMonster(Attack::Melee, BossHp::Yes) {}
};
