#pragma once

#include <vector>

#include "battle/actors/CONCharacter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONChampSkill;
class CONWAatk;

// The enemy champion of a champion fight: a character whose HP and attack come from the selected
// champion row, whose blows strike only bases, and which arms one of four skills after its attacks.
// The AI casts the armed skill through the champion manager; the skill component (on the
// champion's object or a child) turns the skeleton's skill events into the skill's status and
// routine. It cannot be hurt while it prepares or performs a skill; its fall wins the battle.
//
// Event log, channel "champ": "<champion> arm <type>" when an attack arms a skill, "cast <type>"
// when the cast is ordered and "end <type>" from the skill's end (skill component).
class CONChamp : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONChamp>& t);

    void firstUpdate() override;
    sAttackPower getAttackPower() const override;
    // The general record with the champion's power, as at every hit.
    std::shared_ptr<BaseHitData> getHitData() override;
    bool beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit) override;
    // A fall by any means (a damage over time too, which strikes no blow) wins the battle.
    void death() override;
    // Adds that fraction of the champion HP, capped at the champion HP.
    void heal(float fraction) override;
    // The character's handling first, then the skill's.
    void Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& event) override;
    // DelayAfter, then the counting that may arm a skill.
    void afterAttack() override;

    // Leaves the skill target in _mySkillTarget and its centre in _skillTargetPos; the base finds
    // none.
    virtual void findSkillTarget();

    // The cast: SkillReady through the guard.
    void doSkill();
    CONCharacter* getSkillTargetChar() const;
    float getSkillWp() const;
    float getSkillDamage() const;
    // The gate the AI asks before a cast: a free status, no champion preparing, the WP, a skill
    // target, the cool-down run out and a skill armed. True disarms the skill (its type stays).
    bool ableToUseSkill();
    // A WideAreaAtk from the pool at the point, striking only bases and naming the champion as its
    // shooter; nullptr (logged) when the pool has none.
    CONWAatk* takeBaseArea(const platform::Vector3& at);

    platform::Ref<CONChampSkill> _myChampSkill;
    float _mySkillDetectRange = 0;
    platform::Vector3 _skillTargetPos;
    platform::Ref<CONEntity> _mySkillTarget;
    int _powerAtkCnt = 0;
    int _summonAtkCnt = 0;
    int _invinAtkCnt = 0;
    int _cureAtkCnt = 0;
    int LIMIT_DEFENSE_CNT = 3;
    bool _bSendDefeat = false;

protected:
    // Once per fight: the player's win, and the enemy side taken down with the champion.
    void sendDefeat();
    // Finds the skill component among the children when it has not linked itself yet.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // What the kinds share: the nearest opposing target within the skill range, and a melee swing
    // that strikes only bases.
    void findNearSkillTarget();
    void meleeOnBases(bool on);

private:
    // The general record's power from the champion row's attack with the item attack bonus; false,
    // and nothing set, without a row.
    bool refreshPower();
    // One of the two HP-gated skills: counts qualifying attacks and rolls on every third.
    bool rollArm(int hpPercent, const std::vector<int>& columns, int& counter, int& armsLeft);
};
