/*
 * Catches one target and then hits it again during the same cast. EventToSkill does the work
 * itself: the first shot event starts the routine and lands the catch, later ones land plain
 * blows, and the hero's _bSkillShot flag tells them apart. Both records get their power at the
 * first event.
 */
#include "combatants/skills/CONSkillTuteo.h"

#include "combatants/heroes/CONHero.h"
#include "core/sound/MGSound.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Waits.h"

void CONSkillTuteo::describe(platform::TypeBuilder<CONSkillTuteo>& t) {
    t.base<CONSkill>()
        .field("_catchTime", &CONSkillTuteo::_catchTime)
        .routine("skill00", &CONSkillTuteo::skill00);
}

void CONSkillTuteo::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillTuteo::createHitData() {
    _catData = std::make_shared<CatchData>();
    _catData->_hitMaxCount = _hitMaxCount;
    _catData->_catchTime = _catchTime;
    _atkData = std::make_shared<BaseHitData>();
}

void CONSkillTuteo::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillTuteo::getSkillType() const {
    return eHitType::Catch;
}

void CONSkillTuteo::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillTuteo::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    CONSkill::EventToSkill(entry, e);
    CONHero* hero = _myCONHero.get();
    if (!hero || hero->getStatus() != eCharacterStatus::Skill || e.name != "Skill_Shoot") return;
    if (hero->_bSkillShot) {
        // _atkData still holds the power set by the first shot event of this cast.
        if (CONCharacter* target = liveTarget()) target->beHit(hero, _atkData);
        return;
    }
    MGSound::instance().playEff("effect_hero_attackMelee1", 1, false);
    activeSkill(0, true);
    hero->_bSkillShot = true;
    const sAttackPower power = skillPower(_attackRatePerSkillLv);
    // Each hit carries a tenth: powers of 200 and 50 become 20 and 5.
    const sAttackPower tenth{power._pPower * 0.1f, power._mPower * 0.1f};
    _atkData->_attackPower = tenth;
    _catData->_attackPower = tenth;
    // With the target gone the catch is dropped, but the cast has already begun and counts as
    // shot.
    if (CONCharacter* target = liveTarget()) target->beHit(hero, _catData);
}

platform::Routine CONSkillTuteo::skill00() {
    // The frame's wait puts skillDone after the rest of EventToSkill, which starts this routine
    // before it lands the catch.
    co_await platform::NextFrame{};
    skillDone();
}

CONCharacter* CONSkillTuteo::liveTarget() const {
    const CONHero* hero = _myCONHero.get();
    if (!hero) return nullptr;
    CONCharacter* target = hero->getSkillTargetChar();
    return CONHero::isSameLiveEntity(target, hero->_mySkillTargetId) ? target : nullptr;
}
