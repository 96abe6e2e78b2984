#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/hits/eHitType.h"
#include "combatants/champions/eChampSkillType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

class BaseHitData;
class CONChamp;
class CONEntity;
namespace platform {
struct SkeletonEvent;
struct TrackEntry;
}  // namespace platform

// A champion's skills, on the champion's object or one of its children: the values read from the
// champion row, the cool-down, the arms left this fight and the four skill routines "skill00"
// (power attack, by the kinds), "skill01" (invincibility, 5 s), "skill02" (summon boost, 3 s) and
// "skill03" (cure). Every routine ends with skillDone, which clears any armed skill.
// Template fields: "_attackRatePerSkillLv", "_skillDetectRange", "_hitMaxCount".
class CONChampSkill : public platform::Component {
public:
    static void describe(platform::TypeBuilder<CONChampSkill>& t);

    // Called when the champion manager registers the champion: cool time 5, cost 5, the power
    // attack's rate and the arms of the three limited skills from the champion row.
    void SetSkillData();
    void setSkillType(eChampSkillType type);
    virtual void activeSkill(int idx);
    virtual void EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e);
    // Disarms, type None, the cool-down starts.
    virtual void skillDone();
    virtual bool ableToUseSkill();
    virtual eHitType getSkillType() const;

    platform::Ref<CONChamp> _myCONChamp;
    std::string _sb;
    int _mySKillLv = 1;
    float _attackRate = 0;
    float _attackRatePerSkillLv = 0;
    float _skillDetectRange = 0;
    int _hitMaxCount = 1;
    float _skillCoolTime = 0;
    float _skillCost = 0;
    float _curSkillCoolDown = 0;
    int _atkTwoCount = 0;
    std::shared_ptr<BaseHitData> _bhData;
    eChampSkillType _selectedSkillType = eChampSkillType::PowerAttack;
    bool _bInvincibleOn = false;
    bool _bSummonOn = false;
    bool _bSkillOn = false;
    int _invinLimitCnt = 0;
    int _summonLimitCnt = 0;
    int _cureLimitCnt = 0;
    platform::Ref<CONEntity> _tempEff;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The invincibility marks of routines that a freed champion stopped would loop for good.
    void OnDisable() override;

    virtual platform::Routine skill00();
    virtual platform::Routine skill01();
    virtual platform::Routine skill02();
    virtual platform::Routine skill03();

    // The name of the routine for idx, in _sb.
    const std::string& skillRoutineName(int idx);

private:
    // Each invincibility keeps its own mark: _tempEff also serves the summon boost, and casts may
    // overlap.
    void freeInvincibleMark(const platform::Ref<CONEntity>& mark);
    std::vector<platform::Ref<CONEntity>> invincibleMarks_;
};
