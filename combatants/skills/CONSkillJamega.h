#pragma once

#include <memory>

#include "battle/hits/KnockBackData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

// A plain strike over the screen 0.6 s after the shot; the cool-down starts then.
// Template fields: "_colCenter", "_colWidth", "_attackDotRatePerSkillLv", "_addAtkDmgRate",
// "_addAtckAddRate", "_addAtkExploRange".
class CONSkillJamega : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillJamega>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<KnockBackData> _kbData;
    platform::Vector2 _colCenter;
    float _colWidth = 0;
    float _attackDotRatePerSkillLv = 0;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    float _addAtkExploRange = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
    platform::Routine deathKick();
};
