#pragma once

#include "battle/actors/CONCharacter.h"
#include "battle/hits/eHitType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONSkill;

// A hero on the battlefield: a character with one active skill, paid with WP and driven by the
// skeleton's skill events, and an add-attack after enough normal attacks. The skill lives in a
// CONSkill on the hero's object or one of its children. Every hero kind derives from this.
class CONHero : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONHero>& t);

    // Reads the Skill row named after the kind into the skill component; a kind without a row
    // keeps the template's values.
    void SetSkillData();
    void firstUpdate() override;
    // The character's handling first, then the skill's.
    void Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) override;
    // The add-attack follows when enough attacks were made and the kind allows it.
    void afterAttack() override;

    // With 0: the hero prepares its skill (SkillReady, through the guard).
    void activeSkill(int idx);
    // The skill gate, in this order: a status that may cast, no hero of the player's side
    // preparing a skill, the WP for the cost, a skill target (the search runs only when the first
    // three pass and leaves its target behind), the cool-down run out.
    bool ableToUseSkill();
    // The skill component's type while the skill runs (status Skill); None otherwise.
    eHitType getDoingSkillType() const;

    // The skill target as a character; nullptr when it is none or not a character.
    CONCharacter* getSkillTargetChar() const;
    // The table's values with the item bonuses: cool time and cost less theirs, damage plus its.
    float getSkillCoolTime() const;
    float getSkillWp() const;
    float getSkillDamage() const;

    // The powers of a damaging add-attack: P x (D x 0.01 + A x 0.01 x L) and the same for magic, D
    // and A the kind's damage rate and rate per skill level in percent, L the hero's saved second
    // skill level (1 without a saved record).
    sAttackPower getAddAttackPower(float damageRate, float ratePerSkillLv) const;

    // Leaves the skill target in _mySkillTarget and its aim in _skillTargetPos; the base finds none.
    virtual void findSkillTarget();
    // Whether the add-attack may follow the normal attack that reached the count.
    virtual bool bAbleToAddAttack();

    platform::Ref<CONSkill> _myCONSkill;
    float _mySkillDetectRange = 0;
    platform::Vector3 _skillTargetPos;
    platform::Ref<CONEntity> _mySkillTarget;

protected:
    void Awake() override;
    // A reused hero starts in None; a dead one is first let out of Death, which accepts only Idle.
    void OnEnable() override;

    // The skill component, logging once per hero when there is none.
    CONSkill* skill() const;

private:
    mutable bool warnedNoSkill_ = false;
};
