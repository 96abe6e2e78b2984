#pragma once

#include <memory>

#include "battle/hits/SlowHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// A slow around the hero, then its own camera shake.
// Template fields: "_slowTime", "_slowRate", "_exploRange", "_exploCenter", "_addAtkCount",
// "_addAtkExploRange", "_addAtkDmgRate", "_addAtckAddRate".
class CONSkillIonmask : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillIonmask>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<SlowHitData> _shData;
    float _slowTime = 0;
    float _slowRate = 0;
    float _exploRange = 0;
    platform::Vector2 _exploCenter;
    int _addAtkCount = 1;
    float _addAtkExploRange = 0;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
    // The shake of the main camera: half a second, a tenth of a second after the strike.
    platform::Routine earthQuake();
};
