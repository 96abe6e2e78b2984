#pragma once

#include <memory>
#include <vector>

#include "battle/hits/CatchData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class CONHero;

// A vine and a catch on every opposing hero in range, in the hero list's order.
// Template fields: "_catchTime", "_addAtkDmgRate", "_addAtckAddRate", "_addAtkHitCount".
class CONSkillChacara : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillChacara>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<CatchData> _hitData;
    float _catchTime = 0;
    std::vector<platform::Ref<CONHero>> _targetHeroList;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    int _addAtkHitCount = 1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
