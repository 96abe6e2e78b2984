#pragma once

#include <memory>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/CatchData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"

class CONCharacter;

// A catch of the remembered target with a tenth of the power, then a Normal blow of a tenth
// on every later shot event of the cast.
// Template fields: "_catchTime".
class CONSkillTuteo : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillTuteo>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<CatchData> _catData;
    std::shared_ptr<BaseHitData> _atkData;
    float _catchTime = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
    // The remembered target when it is still the one chosen: a freed or reused actor, or a parked
    // base, takes no hit.
    CONCharacter* liveTarget() const;
};
