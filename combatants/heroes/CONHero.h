#pragma once

#include <memory>
#include <string_view>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/eHitType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONProjectile;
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
    // L of the add-attack rules: the hero's saved second skill level, 1 without a saved record.
    float getAddAttackLevel() const;

    // Leaves the skill target in _mySkillTarget and its aim in _skillTargetPos; the base finds none.
    virtual void findSkillTarget();
    // Whether the add-attack may follow the normal attack that reached the count.
    virtual bool bAbleToAddAttack();

    // ---- steps the hero kinds share ----

    // The skill component as the kind reads it; nullptr, logged once per hero, when it is another
    // kind (that kind's skill and add-attack then do nothing).
    template <class S>
    S* skillOfKind() {
        S* mine = dynamic_cast<S*>(_myCONSkill.get());
        if (!mine && _myCONSkill && !warnedOtherSkill_) warnOtherSkill();
        return mine;
    }
    // The found target (none clears it) and its aim.
    void setSkillTarget(CONEntity* target, const platform::Vector3& aim);
    // The nearest enemy within _mySkillDetectRange, aimed at its centre; none when there is none.
    CONEntity* findNearestSkillTarget();
    // The nearest enemy, aimed halfway between it and the opposing base (x; y and z of the
    // target's position). A hero of neither team keeps the aim it had.
    void findSkillTargetHalfwayToBase();
    // The character's swing, then GroundOnly for the kinds that set it, then the kind's sound.
    void meleeSwing(bool on, std::string_view sound, bool groundOnly);
    // A shot of the kind taken from the pool at `from`, with this hero as its shooter; nullptr
    // without a pool.
    CONProjectile* takeShot(ePrefabs kind, const platform::Vector3& from);
    // That shot fired at `aim` for the hero's team.
    CONProjectile* fire(ePrefabs kind, const platform::Vector3& from, const platform::Vector3& aim,
                        const std::shared_ptr<BaseHitData>& record, ePrefabs effect);
    // The point of a shoot point; the hero's position when it has none.
    platform::Vector3 shootPoint(const platform::Ref<platform::Transform>& point) const;
    // `count` NewburyArrows from the attack shoot point, arrow i aimed at _targetPos + (i, 0, 0).
    void fireVolley(int count, const std::shared_ptr<BaseHitData>& record);
    // A normal shot: the kind from the attack shoot point at _targetPos, counted as landed, then the
    // kind's sound (none when empty).
    void shootAtTarget(ePrefabs kind, const std::shared_ptr<BaseHitData>& record, ePrefabs effect,
                       std::string_view sound);
    // A normal area shot at the current target's centre (_targetPos without a target), the aim kept
    // in shootPos, counted as landed, then the rifle's sound.
    void shootAtAimPoint(platform::Vector3& shootPos, const std::shared_ptr<BaseHitData>& record,
                         ePrefabs effect);
    // A grenade of the kind from `from` to _targetPos that bursts into an R x R box on contact.
    void throwGrenade(ePrefabs kind, const platform::Vector3& from,
                      const std::shared_ptr<BaseHitData>& record, float size);
    // A one-hit add-attack grenade: the record prepared with the add-attack powers, then thrown.
    void throwAddAttackGrenade(ePrefabs kind, const platform::Vector3& from,
                               const std::shared_ptr<BaseHitData>& record, float damageRate,
                               float ratePerSkillLv, float size);
    // The hero's record with its current attack powers.
    std::shared_ptr<BaseHitData> currentRecord();
    // A copy of the hero's record (tint aside) with the current powers and at most one hit.
    void dupeForShot(BaseHitData& copy);
    // The add-attack record: a copy of the hero's record with the add-attack powers.
    void prepareAddAttack(BaseHitData& record, float damageRate, float ratePerSkillLv);
    // The endless R x R add-attack area h ahead of the centre, kept in shootEn; a previous one still
    // standing retires first.
    void placeAddAttackArea(platform::Ref<CONEntity>& shootEn, const std::shared_ptr<BaseHitData>& record,
                            float size, float ahead);
    void retireAddAttackArea(platform::Ref<CONEntity>& shootEn);
    // Whether the hero faces right (local scale x exactly 1).
    bool facesRight() const;
    // The patrolling kinds walk out to the right.
    void startPatrolRight();

    platform::Ref<CONSkill> _myCONSkill;
    float _mySkillDetectRange = 0;
    platform::Vector3 _skillTargetPos;
    platform::Ref<CONEntity> _mySkillTarget;
    // The skill target's id when it was chosen: a freed actor the pool has reused is another.
    int _mySkillTargetId = 0;

    // Whether the entity is still the one chosen under that id: in the hierarchy, not reused.
    static bool isSameLiveEntity(const CONEntity* entity, int id);

protected:
    void Awake() override;
    // A reused hero starts in None; a dead one is first let out of Death, which accepts only Idle.
    void OnEnable() override;

    // The skill component, logging once per hero when there is none.
    CONSkill* skill() const;

private:
    void warnOtherSkill();

    mutable bool warnedNoSkill_ = false;
    bool warnedOtherSkill_ = false;
};
