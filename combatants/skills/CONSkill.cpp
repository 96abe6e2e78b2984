/*
 * Runs the skill cycle of a hero, from animation event to strike to cool-down. An event first
 * moves the hero's status, then "Skill_Shoot" may call activeSkill, which in the skill kinds
 * starts a routine by name. That routine works out its power with skillPower, usually strikes
 * through strikeArea and finishes with skillDone. The hero link made in Awake is what nearly all
 * of this rests on, and without it the steps return early. The hero's _bSkillShot flag holds a
 * cast to one strike.
 */
#include "combatants/skills/CONSkill.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include "battle/hits/SlowHitData.h"
#include "battle/managers/MGPool.h"
#include "battle/shots/CONWAatk.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/heroes/CONHero.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/sound/MGSound.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

void CONSkill::describe(platform::TypeBuilder<CONSkill>& t) {
    t.field("_attackRate", &CONSkill::_attackRate)
        .field("_attackRatePerSkillLv", &CONSkill::_attackRatePerSkillLv)
        .field("_skillDetectRange", &CONSkill::_skillDetectRange)
        .field("_hitMaxCount", &CONSkill::_hitMaxCount)
        .field("_skillCoolTime", &CONSkill::_skillCoolTime)
        .field("_skillCost", &CONSkill::_skillCost)
        .field("_atkTwoCount", &CONSkill::_atkTwoCount);
}

// Links hero and skill in both directions. A kind that overrides this calls it first, since the
// later steps reach the hero through _myCONHero.
void CONSkill::Awake() {
    CONHero* hero = gameObject().GetComponentInParent<CONHero>();
    if (hero) {
        _myCONHero = hero;
        hero->_myCONSkill = this;
    } else {
        spdlog::warn("{}: a skill without a hero on its object or above", gameObject().path());
    }
    _sb.clear();
}

void CONSkill::OnEnable() {
    _mySKillLv = 1;
    _curSkillCoolDown = 0;
}

eHitType CONSkill::getSkillType() const {
    return eHitType::None;
}

// The last step may overshoot: 0.01 s left and a frame of 0.016 s leave about -0.006. Test for
// readiness with <= 0, not == 0.
void CONSkill::Update() {
    if (_curSkillCoolDown > 0) _curSkillCoolDown -= platform::Time::deltaTime();
}

void CONSkill::OnDisable() {}

void CONSkill::activeSkill(int idx, bool) {
    spdlog::debug("  __ public virtual void activeSkill(int idx) :: {}", idx);
}

bool CONSkill::ableToUseSkill() {
    return false;
}

// The result refers to _sb, so the next call overwrites it; copy the name to keep it. Index 0
// gives "skill00", index 1 "skill01".
const std::string& CONSkill::skillRoutineName(int idx) {
    _sb.clear();
    _sb = fmt::format("skill0{}", idx);
    return _sb;
}

void CONSkill::skillDone() {
    CONHero* hero = _myCONHero.get();
    if (hero == nullptr) return;
    // Set before the team and screen checks, so the cool-down starts even for heroes that have no
    // button to tell. The time comes from the hero, not from _skillCoolTime directly.
    _curSkillCoolDown = hero->getSkillCoolTime();
    platform::EventLog::record("skill", "{} done", hero->logName());
    if (hero->_myTeam != eTeam::Team1) return;
    UIRootGame* screen = GameSceneClass::_gGameUiRoot.get();
    if (screen == nullptr) return;
    for (const UIHeroSlotButton& slot : screen->_myHeroButtons) {
        // The first slot of the hero's kind ends the search, whether or not it holds a battle
        // button.
        if (slot._myKind != hero->_myKind) continue;
        if (UIHeroBtnBattle* button = slot._myButtonBattle.get()) button->skillDone();
        return;
    }
}

void CONSkill::EventToSkill(const platform::TrackEntry&, const platform::SkeletonEvent& e) {
    CONHero* hero = _myCONHero.get();
    if (hero == nullptr) return;
    // The status is checked with the event name, so an event that comes in the wrong phase is
    // ignored: "AniEnd_Skill" during SkillReady changes nothing.
    if (e.name == "AniEnd_SkillReady" && hero->getStatus() == eCharacterStatus::SkillReady) {
        hero->setStatus(eCharacterStatus::Skill);
    } else if (e.name == "AniEnd_Skill" && hero->getStatus() == eCharacterStatus::Skill) {
        hero->setStatus(eCharacterStatus::SkillOut);
    }
}

void CONSkill::shootSkill(const platform::SkeletonEvent& e, std::string_view soundName) {
    CONHero* hero = _myCONHero.get();
    if (hero == nullptr || hero->getStatus() != eCharacterStatus::Skill || e.name != "Skill_Shoot" ||
        hero->_bSkillShot)
        return;
    if (!soundName.empty()) MGSound::instance().playEff(soundName, 1, false);
    activeSkill(0, true);
    // Blocks further "Skill_Shoot" events of this cast. The flag has to be false again before the
    // next cast, or that cast would start no strike.
    hero->_bSkillShot = true;
}

// ---- steps the skill kinds share ----

void CONSkill::startSkillRoutine(int idx) {
    // The name must match one the kind registered with .routine(...) in its describe.
    StartCoroutine(skillRoutineName(idx));
}

// Both powers get the same factor. Skill damage 150 and rate 50 give 1.5 + 0.5 = 2, so a power of
// 100 becomes 200. The rate is added as passed, with no level applied here; without a hero the
// result is zero.
sAttackPower CONSkill::skillPower(float ratePerSkillLv) const {
    const CONHero* hero = _myCONHero.get();
    if (!hero) return sAttackPower::zero();
    const sAttackPower power = hero->getAttackPower();
    const float damage = hero->getSkillDamage();
    return {power._pPower * (damage * 0.01f + ratePerSkillLv * 0.01f),
            power._mPower * (damage * 0.01f + ratePerSkillLv * 0.01f)};
}

// Returns null when the hero or pool is gone, or when the pooled object is not a CONWAatk, so
// callers that use the area must check it.
CONWAatk* CONSkill::strikeArea(const platform::Vector3& at, const std::shared_ptr<BaseHitData>& record,
                               ePrefabs effect, platform::Vector2 offset, float size, float lifeTime) {
    CONHero* hero = _myCONHero.get();
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!hero || !pool) return nullptr;
    auto* area = dynamic_cast<CONWAatk*>(pool->createObj(ePrefabs::WideAreaAtk, at));
    if (!area) return nullptr;
    area->setShooter(*hero);
    // 0.4 is the default of lifeTime; that case leaves the duration to shootWide's own default.
    // The exact comparison holds because the default argument is the same literal.
    if (lifeTime == 0.4f) {
        area->shootWide(at, hero->_myTeam, record, effect, offset, {size, size});
    } else {
        area->shootWide(at, hero->_myTeam, record, effect, offset, {size, size}, lifeTime);
    }
    return area;
}

// Builds a new record on each call and sets no attack power; a caller that wants damage fills it
// in.
std::shared_ptr<SlowHitData> CONSkill::makeScreenSlow() const {
    auto slow = std::make_shared<SlowHitData>();
    slow->_hitType = eHitType::Slow;
    slow->_slowTime = 5;
    slow->_slowVelRate = -0.5f;
    slow->_hitMaxCount = _hitMaxCount;
    slow->_hitColor = eHitColor::Purple;
    return slow;
}

// The record is taken by value so that the routine keeps it alive across its waits. A count of 3
// with a gap of 0.5 strikes at about 0, 0.5 and 1 s and ends at about 1.5 s; a count of 0 ends at
// once.
platform::Routine CONSkill::strikeScreenWaves(std::shared_ptr<BaseHitData> record, ePrefabs effect,
                                              platform::Vector2 offset, float size, int count, float gap) {
    for (int wave = 0; wave < count; ++wave) {
        strikeArea(Environments::_screenCenter, record, effect, offset, size);
        co_await platform::Seconds{gap};
    }
}

// Needs the hero link from Awake; without it only the cool-down is cleared.
void CONSkill::enableSkillKind() {
    _curSkillCoolDown = 0;
    if (CONHero* hero = _myCONHero.get()) hero->_mySkillDetectRange = _skillDetectRange;
}

void CONSkill::stepAndShoot(const platform::TrackEntry& entry, const platform::SkeletonEvent& e,
                            std::string_view soundName) {
    // The CONSkill:: prefix is essential: the kinds' EventToSkill calls stepAndShoot, so a virtual
    // call here would come back to it without end.
    CONSkill::EventToSkill(entry, e);
    shootSkill(e, soundName);
}
