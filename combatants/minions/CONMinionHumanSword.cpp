/*
 * Parks an enabled footman in None, facing right, until StartMoveStatus requests Idle.
 */
#include "combatants/minions/CONMinionHumanSword.h"

#include "platform/engine/TypeBuilder.h"

void CONMinionHumanSword::describe(platform::TypeBuilder<CONMinionHumanSword>& t) {
    // Binds the routine name MoveState to this class's own patrol.
    t.base<CONMinionMelee>().routine("MoveState", &CONMinionHumanSword::patrolMoveState);
}

void CONMinionHumanSword::enterFirstStatus() {
    _moveDir = eMoveDir::Right;
    if (_myStatus == eCharacterStatus::Death) setStatus(eCharacterStatus::Idle);
    setStatus(eCharacterStatus::None);
}

void CONMinionHumanSword::StartMoveStatus() {
    setStatus(eCharacterStatus::Idle);
}
