#include "battle/actors/CONCharacter.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

// The patrol walk of the heroes and the sword minion that patrol: back and forth between the castle
// and 20 ahead of it, stopping for targets near enough and turning towards those a little farther.
platform::Routine CONCharacter::patrolMoveState() {
    checkDeath();
    setMoveSpeedByDir();
    checkCurMoveDir();
    while (_myStatus == eCharacterStatus::Move) {
        checkDeath();
        setMoveSpeedByDir();
        moveDirection();
        checkCurMoveDir();
        startSearchCR();
        startNearTargetSearch();
        co_await platform::NextFrame{};
    }
    NextState();
}
