/*
 * Chooses debris for two arrow kinds and none for the rest; CONArrow asks once, in Awake, and
 * lands with it.
 */
#include "battle/shots/CONArcherArrow.h"

void CONArcherArrow::describe(platform::TypeBuilder<CONArcherArrow>& t) {
    t.base<CONArrow>();
}

ePrefabs CONArcherArrow::debrisOf(ePrefabs kind) const {
    if (kind == ePrefabs::NewburyArrow) return ePrefabs::BrokenArrowNewbury;
    if (kind == ePrefabs::NewburyArrowSkill) return ePrefabs::BrokenArrowNewburySkill;
    return ePrefabs::None;
}
