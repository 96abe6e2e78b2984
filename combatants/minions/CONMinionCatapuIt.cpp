/*
 * Pins the catapult in place at each enable and throws one stone at the target point per ranged
 * attack.
 */
#include "combatants/minions/CONMinionCatapuIt.h"

#include "battle/shots/CONHumanCatapuItBomb.h"
#include "combatants/ShotPairing.h"
#include "platform/engine/TypeBuilder.h"

void CONMinionCatapuIt::describe(platform::TypeBuilder<CONMinionCatapuIt>& t) {
    t.base<CONMinion>();
}

void CONMinionCatapuIt::enterFirstStatus() {
    _myCharDt._baseMoveSpeed = 0;
    setStatus(eCharacterStatus::Idle);
}

void CONMinionCatapuIt::RangeAttack() {
    const auto record = poweredRecord();
    auto* stone = ShotPairing::take<CONHumanCatapuItBomb>(ePrefabs::Human_CatapuIt_Bomb, *this);
    // With no stone to throw, the attack ends here, the record's power already refreshed.
    if (!stone) return;
    stone->setShooter(*this);
    stone->shootByTower(_targetPos, _myTeam, record, ePrefabs::None, 12.0f, ePrefabs::Fx_BombBlast);
}
