/*
 * Declares a skill whose field values shape one stun strike, with a record kept between casts.
 */
#pragma once

#include <memory>

#include "battle/hits/StunHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// A stun of a square box at the remembered target.
// Template fields: "_stunTime", "_exploRange", "_exploCenter", "_addAtkDmgRate", "_addAtckAddRate",
// "_addAtkExploRange".
class CONSkillBlackmask : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillBlackmask>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    // Made in Awake and reused; skill00 overwrites its power on each cast.
    std::shared_ptr<StunHitData> _shData;
    float _stunTime = 0;
    // The box's side length, not a radius: 4 gives a box of 4 x 4.
    float _exploRange = 0;
    // The box's offset from the target point.
    platform::Vector2 _exploCenter;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    float _addAtkExploRange = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
