/*
 * Throws a bomb at the target point, with its power chosen by the thrower's height.
 */
#include "combatants/minions/CONMinionHumanBomb.h"

#include "battle/shots/CONHumanBomb.h"
#include "combatants/ShotPairing.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

void CONMinionHumanBomb::describe(platform::TypeBuilder<CONMinionHumanBomb>& t) {
    t.base<CONMinion>();
}

void CONMinionHumanBomb::enterFirstStatus() {
    setStatus(eCharacterStatus::Idle);
    // Renewed at every enable, so a reused minion starts out limited to ground units.
    _myTargetLv = eTargetLevel::GroundOnly;
}

void CONMinionHumanBomb::RangeAttack() {
    const auto record = poweredRecord();
    auto* bomb = ShotPairing::take<CONHumanBomb>(ePrefabs::Human_Bomb, *this);
    if (!bomb) return;
    // The limit is strict: at y 3.0 the power is 12, at y 3.1 it is 30.
    const float throwPower = transform().position().y > 3.0f ? 30.0f : 12.0f;
    // Without an animation the bomb gets an empty skin name.
    const std::string skin = _myAnimation ? _myAnimation->skin() : std::string();
    bomb->setShooter(*this);
    bomb->shootByTower(_targetPos, _myTeam, record, ePrefabs::None, throwPower, ePrefabs::Fx_BombBlast, skin);
}
