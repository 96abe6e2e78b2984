#pragma once

#include <string>
#include <string_view>

#include "battle/actors/CONEntity.h"
#include "battle/actors/eCharacterStatus.h"
#include "battle/actors/eMonType.h"
#include "battle/actors/eMoveDir.h"
#include "battle/hits/eHitColor.h"
#include "core/stats/MyCharacterData.h"
#include "core/stats/sHealPower.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace platform {
class SkeletonAnimation;
class SpriteRenderer;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace platform
class CONHpGauge;
class CONSkillCC;
class GDECharacterGrowthData;

// Every fighter on the battlefield (monster, tower, minion, hero, champion, castle): a stat sheet
// for its kind, its growth row, a skeleton, a status-effect runner, a hit record, HP with a bar
// riding on it, a target and the ranges that searches use. Pooled: state is reset when enabled.
// Template field: "_baseSpriteRenderer" (the castle decoration's base sprite).
//
// The status machine: one resumable routine per status, registered by name ("<Status>State"), so a
// subclass replaces a routine by overriding the virtual one or by registering its own routine of
// that name in its describe(). Every status change goes through setStatus; a routine that sees its
// status changed calls NextState, which plays the new status's animation and starts its routine.
class CONCharacter : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONCharacter>& t);

    // Stats for a level, HP full, the hit record refreshed and a new move-speed bonus drawn from
    // the speed as it is (which holds the previous bonus).
    void initChar(int level, int enhanceLevel);
    // initChar, then the two reinforce lines of a tower.
    void initTower(int level, int enhanceLevel, int reinforce1, int reinforce2);
    // Marks a wave boss or a champion and shows the boss HP gauges.
    void initMonTypeDt(eMonType type);

    void firstUpdate() override;
    // Also frees the stun mark while it is still this character's child.
    void cleanUpOnDisable() override;
    sAttackPower getAttackPower() const override;
    // The character's own record with its powers refreshed from the sheet.
    std::shared_ptr<BaseHitData> getHitData() override;

    // HP over the sheet's HP (above 1 after a heal); 0 when the sheet's HP is 0.
    float getHpRate() const;
    // Seconds before a dead hero may be summoned again; 0 without a growth row.
    float getSummonCool() const;
    eCharacterStatus getStatus() const { return _myStatus; }
    // The guarded change: refused silently out of Death (but to Idle), SkillReady, the skill
    // statuses, Damage, Stun (to Move) and Catch.
    void setStatus(eCharacterStatus status);
    // Plays the current status's animation and starts its routine by name; the routine's first
    // step runs inside this call.
    void NextState();
    // The animation of a status on track 0, with the status's loop flag and time scale; a missing
    // animation leaves the current one playing. Attaches Event the first time.
    virtual void changeAnimation(eCharacterStatus status);
    // The skeleton's animation events, by status.
    virtual void Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& event);

    // Attacker side.
    // Switches the melee box on (and binds it, polling at once) or off.
    virtual void MeleeAttack(bool on);
    virtual void RangeAttack();
    virtual void attackAddMelee(bool on);
    virtual void attackAddRange();
    // The end of an attack animation: DelayAfter.
    virtual void afterAttack();

    // Victim side.
    void OnCustomCollision(UCCollider2D& other) override;
    // Applies a blow with the attacker's own record; true when it left the character at or below
    // 0 HP. A hero in SkillReady or Skill drops every blow but a catch.
    virtual bool beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit);
    // Subtracts the damage through armour and magic resistance; true at 0 HP or below, and then the
    // character dies.
    bool getDamage(float pPower, float mPower);
    virtual void death();
    // Dies (flight rate 0.4) when HP is 0 or below.
    virtual void checkDeath();
    void sendDeathMsg();
    // Applies a heal record; always false.
    virtual bool beHeal(CONEntity* source, const std::shared_ptr<BaseHitData>& hit);
    virtual void getHeal(const sHealPower& power);
    // Adds that fraction of the sheet's HP; not capped.
    virtual void heal(float percent);

    // Target search.
    // Starts the search routine unless one runs.
    void startSearchCR();
    // A nearest target within the detect range becomes the target, watched by the target check.
    void findSingleTargetFn();

    // Movement operations.
    void setMoveSpeed();
    void setMoveSpeedByDir();
    // Patrol turn near the castle and far from it.
    void checkCurMoveDir();
    void startNearTargetSearch();
    void searchLRTarget();
    // A Team2 character within 13 of the castle joins its attackers.
    void checkBaseDistance();
    void clearTarget();
    void addHpGauge();
    void removeHpGauge();
    void changeColor(eHitColor colour);
    void changeSkin(std::string_view skinName);
    // Length of the skeleton's animation of that name; 0 when there is none.
    float getAniTime(std::string_view name) const;
    // Shows the base sprite of the equipped castle skin; the name is not used.
    void changeAnimationWithBase(std::string_view name);
    // Faces the way the x velocity points.
    void moveDirection();
    // Faces the target.
    void changeDirectionInAttack();

    float _myCurHP = 0;
    platform::Vector3 _targetPos;
    platform::Ref<CONHpGauge> _myHpControll;
    platform::Ref<CONSkillCC> _myCC;
    int _myLv = 0;
    int _myEnhanceLv = 0;
    MyCharacterData _myCharDt;
    const GDECharacterGrowthData* _charConfigDt = nullptr;
    platform::Ref<platform::SkeletonAnimation> _myAnimation;
    platform::Ref<platform::SpriteRenderer> _baseSpriteRenderer;
    eCharacterStatus _myStatus = eCharacterStatus::None;
    float _deathAwayRate = 0;
    bool _bSetAnimEvent = false;
    eMonType _monType = eMonType::Normal;
    std::string _sb, _aniSb;
    platform::Ref<CONEntity> _myTarget;
    platform::Ref<CONCharacter> _myTargetChar;
    bool _bDuringSearching = false;
    float _detectRange = 0;
    float _attackRange = 0;
    bool _bSkillShot = false;
    // The stun mark while stunned.
    platform::Ref<CONEntity> _tempEff;
    int _atkCount = 0;
    eMoveDir _moveDir = eMoveDir::Left;
    float tDistanceInMove = 0, tDistanceInWait = 0;
    std::string _attackType;
    std::string _unitType;

    // The target check routine on the second scheduler: at most one per character.
    platform::RoutineHandle _targetCheckCR;
    // The reach of the search that found the current target: the check drops it beyond that.
    float _targetKeepRange = 0;

protected:
    void Awake() override;
    void OnEnable() override;

    virtual platform::Routine NoneState();
    virtual platform::Routine IdleState();
    virtual platform::Routine MoveState();
    virtual platform::Routine DelayState();
    virtual platform::Routine DelayAfterState();
    virtual platform::Routine WaitState();
    virtual platform::Routine AttackState();
    virtual platform::Routine AttackAddState();
    virtual platform::Routine DamageState();
    virtual platform::Routine DeathAwayState();
    virtual platform::Routine DeathState();
    virtual platform::Routine DamageOutState();
    virtual platform::Routine CatchState();
    virtual platform::Routine CatchOutState();
    virtual platform::Routine StunState();
    virtual platform::Routine StunOutState();
    virtual platform::Routine SkillReadyState();
    virtual platform::Routine SkillState();
    virtual platform::Routine InvincibleState();
    virtual platform::Routine SummonState();
    virtual platform::Routine CureState();
    virtual platform::Routine SkillOutState();
    // The patrol walk, which the patrolling kinds register as their "MoveState".
    platform::Routine patrolMoveState();

    // Velocity (0, 0, 0).
    void stop();

private:
    float hpBarHeight() const;
    platform::Routine searchTargetCR();
    static platform::Routine targetCheckCR(platform::Ref<CONCharacter> self);
    // Takes the found target and has it watched, found within range.
    void watchTarget(CONEntity* found, float range);
    // Waits while the status lasts with no work, then hands over.
    platform::Routine waitWhile(eCharacterStatus status);
    // Waits one frame, requests the status and hands over.
    platform::Routine oneFrameThen(eCharacterStatus next);
    platform::Routine skillStatus(eCharacterStatus status);
    // Stands still while the status lasts, asking for `then` once `seconds` have run out; on
    // leaving, searches, and walks when it has no target.
    platform::Routine pause(eCharacterStatus status, float seconds, eCharacterStatus then);
    // An attack or add-attack: the animation events do the work.
    platform::Routine swing(eCharacterStatus status);
    void freeStunMark();
};
