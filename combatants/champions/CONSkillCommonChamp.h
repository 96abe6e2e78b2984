#pragma once

#include "combatants/champions/CONChampSkill.h"
#include "platform/engine/Vector2.h"

// The skill component every champion carries: the power attack is a 10 x 10 area on the skill
// target that strikes only bases, and the skeleton's events step the skill cycle.
// Template fields: those of CONChampSkill, and "_exploCenter", "_exploRange", "_invincibleTime",
// "_summonTime", "_healRange", "_healRate", "_healRatePerLv", which no step reads.
class CONSkillCommonChamp : public CONChampSkill {
public:
    static void describe(platform::TypeBuilder<CONSkillCommonChamp>& t);

    // Starts "skill0{idx}".
    void activeSkill(int idx) override;
    // "AniEnd_SkillReady" in SkillReady: the status of the armed type; the first "Skill_Shoot" in a
    // skill status: its routine and sound; "AniEnd_Skill" in a skill status: SkillOut.
    void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;
    eHitType getSkillType() const override;

    platform::Vector2 _exploCenter;
    float _exploRange = 0;
    float _invincibleTime = 0;
    float _summonTime = 0;
    float _healRange = 0;
    float _healRate = 0;
    float _healRatePerLv = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    platform::Routine skill00() override;
};
