#pragma once

#include "combatants/champions/CONChamp.h"

// The champion SkeletonSniperDark: its shot is a 4 x 4 area burst at the target that strikes only
// bases.
class CONChampSkeletonSniperDark : public CONChamp {
public:
    static void describe(platform::TypeBuilder<CONChampSkeletonSniperDark>& t);

    // The nearest opposing target within the skill range; logs when there is none.
    void findSkillTarget() override;
    // At the target's centre, or at the stored target point without a target.
    void RangeAttack() override;

    platform::Vector3 _shootPos;
};
