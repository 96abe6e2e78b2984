/*
 * Keeps the template values of the skill apart from the hit records made from them, so a value
 * changed after Awake has no effect on the strike.
 */
#pragma once

#include <memory>

#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// A knock-back over the screen, each victim slowed once it lands.
// Template fields: "_kbDist", "_slowTime", "_slowRate", "_exploRange", "_exploCenter", "_addAtkDmgRate",
// "_addAtckAddRate", "_addAtkExploRange".
class CONSkillRangus : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillRangus>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    // First link of the chain and the one skill00 strikes with; it holds a reference to _shData as
    // its next hit.
    std::shared_ptr<KnockBackData> _kbData;
    std::shared_ptr<SlowHitData> _shData;
    float _kbDist = 0;
    float _slowTime = 0;
    // In percent; createHitData divides it by 100.
    float _slowRate = 0;
    float _exploRange = 0;
    platform::Vector2 _exploCenter;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    float _addAtkExploRange = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Needs the template fields filled, so Awake calls it after the base class.
    void createHitData();
    platform::Routine skill00();
};
