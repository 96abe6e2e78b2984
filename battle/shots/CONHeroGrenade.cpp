/*
 * Throws a grenade with fixed numbers and keeps the caller's box until the burst: a contact
 * applies that box, anything else is left to the base class.
 */
#include "battle/shots/CONHeroGrenade.h"

#include "battle/shots/CONWAatk.h"
#include "platform/engine/Transform.h"

void CONHeroGrenade::describe(platform::TypeBuilder<CONHeroGrenade>& t) {
    t.base<CONBomb>();
}

void CONHeroGrenade::shootWide(const platform::Vector3& targetVec, eTeam inTeam,
                               const std::shared_ptr<BaseHitData>& inData, ePrefabs,
                               platform::Vector2 inCenter, platform::Vector2 inSize) {
    _tempCenter = inCenter;
    _tempSize = inSize;
    eBlastEff = ePrefabs::Fx_BombBlast;
    throwAt(targetVec, inTeam, inData, 15, 1, 15, false);
}

void CONHeroGrenade::burst(bool onContact) {
    if (!onContact) {
        CONBomb::burst(false);
        return;
    }
    // Without an area nothing is struck, but the grenade still retires below.
    if (CONWAatk* area = takeBurstArea())
        area->shootWide(transform().position(), _myTeam, _realData, eBlastEff, _tempCenter, _tempSize);
    retire("hits");
}
