/*
 * Leaves the heal only the inherited shots, with their fixed lifetimes of 0.2 and 0.4 seconds.
 */
#include "battle/shots/CONWideHeal.h"

void CONWideHeal::describe(platform::TypeBuilder<CONWideHeal>& t) {
    t.base<CONWAatk>();
}

void CONWideHeal::shootWide(const platform::Vector3&, eTeam, const std::shared_ptr<BaseHitData>&, ePrefabs,
                            platform::Vector2, platform::Vector2, float) {}
