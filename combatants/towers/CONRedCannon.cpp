/*
 * Throws a bomb picked by tier, using the tower's own _hitData as the record.
 */
#include "combatants/towers/CONRedCannon.h"

#include "battle/hits/BaseHitData.h"
#include "platform/engine/TypeBuilder.h"

void CONRedCannon::describe(platform::TypeBuilder<CONRedCannon>& t) {
    t.base<CONTower>();
}

void CONRedCannon::fire() {
    constexpr ePrefabs kBombs[] = {ePrefabs::Tower_Bomb, ePrefabs::Tower_Bomb2, ePrefabs::Tower_Bomb3};
    // Tiers count from 1 and the table from 0: tier 3 takes Tower_Bomb3.
    eProjectTile = kBombs[tier() - 1];
    prepare(*_hitData);
    cannonPower = throwShot(eProjectTile, _hitData, ePrefabs::Fx_BombBlast);
}
