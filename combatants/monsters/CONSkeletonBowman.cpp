/*
 * Fires one pooled arrow per shot, in a fixed order: fill the hit record, take the arrow, launch
 * it, play the sound.
 */
#include "combatants/monsters/CONSkeletonBowman.h"

#include "battle/shots/CONSkeletonArrow.h"
#include "combatants/ShotPairing.h"
#include "platform/engine/TypeBuilder.h"

void CONSkeletonBowman::describe(platform::TypeBuilder<CONSkeletonBowman>& t) {
    t.base<CONMonster>();
}

void CONSkeletonBowman::RangeAttack() {
    chargeHitData();
    // No arrow means no shot, yet the sound still plays.
    if (auto* arrow = ShotPairing::take<CONSkeletonArrow>(ePrefabs::Skeleton_Bow_Arrow, shootPoint())) {
        arrow->setShooter(*this).shoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    }
    playSound("effect_minion_attackBow", 0.4f);
}
