#pragma once

#include <string>
#include <string_view>

#include "battle/hits/eHitType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

class CONHero;
namespace platform {
struct SkeletonEvent;
struct TrackEntry;
}  // namespace platform

// A hero's skill, on the hero's object or one of its children: its table values, its cool-down and
// the steps of the skill cycle that the hero's animation events drive. Every skill kind derives
// from this and starts its strike as the routine "skill00".
// Template fields: "_attackRate", "_attackRatePerSkillLv", "_skillDetectRange", "_hitMaxCount",
// "_skillCoolTime", "_skillCost", "_atkTwoCount".
class CONSkill : public platform::Component {
public:
    static void describe(platform::TypeBuilder<CONSkill>& t);

    // The hit type the hero reports while its skill runs.
    virtual eHitType getSkillType() const;
    // Starts the strike "skill0{idx}"; the base has none and only logs.
    virtual void activeSkill(int idx, bool bOnOff);
    // The skill cycle's steps: "AniEnd_SkillReady" in SkillReady casts (Skill), "AniEnd_Skill" in
    // Skill ends the cast (SkillOut); nothing else moves it.
    virtual void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e);
    // Starts the cool-down and tells the hero's button.
    virtual void skillDone();
    virtual bool ableToUseSkill();

    platform::Ref<CONHero> _myCONHero;
    std::string _sb;
    int _mySKillLv = 1;
    float _attackRate = 0;
    float _attackRatePerSkillLv = 0;
    float _skillDetectRange = 0;
    int _hitMaxCount = 1;
    float _skillCoolTime = 0;
    float _skillCost = 0;
    float _curSkillCoolDown = 0;
    int _atkTwoCount = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // The shoot rule every kind follows after the base's step: the first "Skill_Shoot" of a cast
    // plays the kind's sound (none when empty) and starts the strike; later ones start nothing.
    void shootSkill(const platform::SkeletonEvent& e, std::string_view soundName);
    // The name of the strike routine for idx, in _sb.
    const std::string& skillRoutineName(int idx);
};
