/*
 * Maps the goblin's kind to a projectile, takes one at the shoot point and launches it at the
 * target position with freshly charged power.
 */
#include "combatants/monsters/CONGoblinRange.h"

#include "battle/shots/CONDirectFire.h"
#include "combatants/ShotPairing.h"
#include "platform/engine/TypeBuilder.h"

void CONGoblinRange::describe(platform::TypeBuilder<CONGoblinRange>& t) {
    t.base<CONMonster>();
}

void CONGoblinRange::RangeAttack() {
    chargeHitData();
    bool spins = false;
    switch (_myKind) {
        case ePrefabs::GoblinAxe:
            eProjectTile = ePrefabs::Goblin_RangeAxe;
            spins = true;
            break;
        case ePrefabs::GoblinDagger:
            eProjectTile = ePrefabs::Goblin_RangeDagger;
            break;
        case ePrefabs::GoblinSpear:
            eProjectTile = ePrefabs::Goblin_RangeSpear;
            break;
        default:
            // Only the three cases above write eProjectTile, so here it keeps its earlier value.
            return;
    }
    CONDirectFire* shot = ShotPairing::take<CONDirectFire>(eProjectTile, shootPoint());
    if (!shot) return;
    shot->setShooter(*this);
    if (spins) {
        // Reached by GoblinAxe alone; dagger and spear leave spins false and take the plain shot.
        shot->rotateShoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    } else {
        shot->shoot(_targetPos, _myTeam, _hitData, ePrefabs::None);
    }
}
