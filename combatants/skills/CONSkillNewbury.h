#pragma once

#include <memory>

#include "battle/hits/SlowHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// Five arrow waves over the screen, 0.1 s apart, after the cool-down has started.
// Template fields: "_exploCenter", "_arrowCnt", "_addAtkDmgRate", "_addAtckAddRate".
class CONSkillNewbury : public CONSkill {
public:
    static constexpr int ARROW_MAXCOUNT = 5;

    static void describe(platform::TypeBuilder<CONSkillNewbury>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<SlowHitData> _shData;
    float _exploRange = 0;
    platform::Vector2 _exploCenter;
    int _arrowCnt = 1;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
