#pragma once

#include <memory>

#include "battle/hits/SlowHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// Five blizzard waves over the screen, 0.2 s apart, after the cool-down has started.
// Template fields: "_exploCenter", "_addAtkDmgRate", "_addAtckAddRate".
class CONSkillFrostMage : public CONSkill {
public:
    static constexpr int BLIZZARD_MAXCOUNT = 5;

    static void describe(platform::TypeBuilder<CONSkillFrostMage>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<SlowHitData> _shData;
    float _exploRange = 0;
    platform::Vector2 _exploCenter;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
