/*
 * Shoots one arrow at the target point per ranged attack, carrying the minion's refreshed record,
 * and plays the bow sound.
 */
#include "combatants/minions/CONMinionHumanBow.h"

#include "battle/shots/CONProjectile.h"
#include "combatants/ShotPairing.h"
#include "core/sound/MGSound.h"
#include "platform/engine/TypeBuilder.h"

void CONMinionHumanBow::describe(platform::TypeBuilder<CONMinionHumanBow>& t) {
    t.base<CONMinion>();
}

void CONMinionHumanBow::RangeAttack() {
    const auto record = poweredRecord();
    if (auto* arrow = ShotPairing::take<CONProjectile>(ePrefabs::Minion_Bow_Arrow, *this)) {
        arrow->setShooter(*this).shoot(_targetPos, _myTeam, record, ePrefabs::None);
    }
    // Stands outside the condition, so the bow sounds even when no arrow was obtained.
    MGSound::instance().playEff("effect_minion_attackBow", 0.4f, false);
}
