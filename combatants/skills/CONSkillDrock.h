#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"

// A slash ahead of the hero, shown once per firing on its direction event.
// Template fields: "_healRange", "_healRate", "_healRatePerLv".
class CONSkillDrock : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillDrock>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;
    // The hero's centre moved along x by the skill range: ahead when it faces right (local scale x
    // exactly 1), behind for any other scale.
    platform::Vector3 getExplosionPos() const;

    std::shared_ptr<BaseHitData> _bhData;
    bool _bEffFirstDone = false;
    float _healRange = 0;
    float _healRate = 0;
    float _healRatePerLv = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
