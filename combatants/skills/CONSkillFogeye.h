#pragma once

#include <memory>

#include "battle/hits/StunHitData.h"
#include "combatants/skills/CONSkill.h"
#include "platform/engine/Routine.h"

// A straight stun shot from the hero's add-attack shoot point at the remembered target.
// Template fields: "_stunTime", "_addAtkDmgRate", "_addAtckAddRate", "_addAtkExploRange", "_addAtkStunTime",
// "_addAtkHitCount".
class CONSkillFogeye : public CONSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillFogeye>& t);

    eHitType getSkillType() const override;
    void activeSkill(int idx, bool bOnOff) override;
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;

    std::shared_ptr<StunHitData> _shData;
    float _stunTime = 0;
    float _addAtkDmgRate = 0;
    float _addAtckAddRate = 0;
    float _addAtkExploRange = 0;
    float _addAtkStunTime = 0;
    int _addAtkHitCount = 1;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void createHitData();
    platform::Routine skill00();
};
