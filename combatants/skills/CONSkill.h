#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/hits/eHitType.h"
#include "core/registry/ePrefabs.h"
#include "core/stats/sAttackPower.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class BaseHitData;
class SlowHitData;
class CONHero;
class CONWAatk;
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

    // ---- steps the skill kinds share ----

    // Starts the strike routine "skill0{idx}" by name.
    void startSkillRoutine(int idx);
    // The power of a strike: the hero's attack powers times (skill damage x 0.01 + rate x 0.01).
    sAttackPower skillPower(float ratePerSkillLv) const;
    // A WideAreaAtk from the pool at `at` striking for the hero's team with the record: a box of
    // `size` x `size` at `offset` for 0.4 s (or `lifeTime`), with the effect unless it is None.
    CONWAatk* strikeArea(const platform::Vector3& at, const std::shared_ptr<BaseHitData>& record,
                         ePrefabs effect, platform::Vector2 offset, float size, float lifeTime = 0.4f);
    // The slow of the screen-wide waves: 5 s at -0.5, tinted purple, the skill's most hits.
    std::shared_ptr<SlowHitData> makeScreenSlow() const;
    // `count` areas at the screen centre, `gap` seconds apart, sharing the record; ends after the
    // wait that follows the last.
    platform::Routine strikeScreenWaves(std::shared_ptr<BaseHitData> record, ePrefabs effect,
                                        platform::Vector2 offset, float size, int count, float gap);
    // The kinds' enable hook: the cool-down cleared and the hero's skill search range set.
    void enableSkillKind();
    // The kinds' event step: the base's, then the shoot rule with the kind's sound.
    void stepAndShoot(const platform::TrackEntry& entry, const platform::SkeletonEvent& e,
                      std::string_view soundName);
};
