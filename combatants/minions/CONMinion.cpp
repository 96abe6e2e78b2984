/*
 * Enabling a minion runs the base enable, then the first status, then that status's routine.
 */
#include "combatants/minions/CONMinion.h"

#include "battle/hits/BaseHitData.h"
#include "platform/engine/TypeBuilder.h"

void CONMinion::describe(platform::TypeBuilder<CONMinion>& t) {
    t.base<CONCharacter>();
}

void CONMinion::OnEnable() {
    CONCharacter::OnEnable();
    enterFirstStatus();
    NextState();
}

void CONMinion::enterFirstStatus() {
    setStatus(eCharacterStatus::Idle);
}

// Hands out the member record itself, so a later call changes the power for every holder.
std::shared_ptr<BaseHitData> CONMinion::poweredRecord() {
    _hitData->_attackPower = getAttackPower();
    return _hitData;
}
