#pragma once

#include "combatants/monsters/CONMonster.h"

// The skeleton fighters (plain, warrior, swordman): melee monsters that strike any defender.
class CONSkeleton : public CONMonster {
public:
    static void describe(platform::TypeBuilder<CONSkeleton>& t);
    CONSkeleton() : CONMonster(Attack::Melee, BossHp::No) {}
};
