#pragma once

#include "combatants/minions/CONMinionMelee.h"
#include "platform/engine/Vector3.h"

// The footman: its swings strike only ground units, and it patrols between the castle and 20 ahead
// of it. A reused footman waits in None until the stage driver lets it walk (StartMoveStatus).
class CONMinionHumanSword : public CONMinionMelee {
public:
    static void describe(platform::TypeBuilder<CONMinionHumanSword>& t);

    CONMinionHumanSword() : CONMinionMelee(eTargetLevel::GroundOnly, "effect_minion_attackMelee") {}

    // Idle through the guard, so that the footman's status loop resumes.
    void StartMoveStatus();

    platform::Vector3 myMoveSpeed;

protected:
    // Facing the field, in None. A footman freed dead is first let out of Death, which accepts only
    // Idle: through the guard it would stay in Death and replay its death.
    void enterFirstStatus() override;
};
