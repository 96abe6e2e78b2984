/*
 * Turns each ranged attack into one bomb thrown at the target point with the minion's refreshed
 * record.
 */
#include "combatants/minions/CONMinionGoblinBomb.h"

#include "battle/shots/CONProjectile.h"
#include "combatants/ShotPairing.h"
#include "platform/engine/TypeBuilder.h"

void CONMinionGoblinBomb::describe(platform::TypeBuilder<CONMinionGoblinBomb>& t) {
    t.base<CONMinion>();
}

void CONMinionGoblinBomb::RangeAttack() {
    const auto record = poweredRecord();
    // When no bomb is obtained, the attack passes without a throw.
    if (auto* bomb = ShotPairing::take<CONProjectile>(ePrefabs::Minion_Bomb, *this)) {
        bomb->setShooter(*this).shoot(_targetPos, _myTeam, record, ePrefabs::None);
    }
}
