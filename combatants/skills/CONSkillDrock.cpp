/*
 * Slashes a square area at a point set off from the hero along x. Two animation events drive it:
 * "Skill_Shoot" starts the strike through activeSkill, and "Skill_Direction1" shows the slash
 * effect. Both use getExplosionPos, each at its own moment, so effect and strike can differ if the
 * hero moves in between.
 */
#include "combatants/skills/CONSkillDrock.h"

#include "battle/managers/MGPool.h"
#include "combatants/heroes/CONHero.h"
#include "core/registry/GameSceneClass.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillDrock::describe(platform::TypeBuilder<CONSkillDrock>& t) {
    t.base<CONSkill>()
        .field("_healRange", &CONSkillDrock::_healRange)
        .field("_healRate", &CONSkillDrock::_healRate)
        .field("_healRatePerLv", &CONSkillDrock::_healRatePerLv)
        .routine("skill00", &CONSkillDrock::skill00);
}

void CONSkillDrock::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillDrock::createHitData() {
    _bhData = std::make_shared<BaseHitData>();
    _bhData->_hitMaxCount = _hitMaxCount;
}

void CONSkillDrock::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillDrock::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillDrock::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
    // Lets the next direction event show the slash again.
    _bEffFirstDone = false;
}

void CONSkillDrock::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    // Runs first because it may change the status or clear the effect flag, both of which are
    // tested below.
    stepAndShoot(entry, e, "effect_hero_skillMelee");
    const CONHero* hero = _myCONHero.get();
    if (!hero || hero->getStatus() != eCharacterStatus::Skill || e.name != "Skill_Direction1" ||
        _bEffFirstDone)
        return;
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        pool->createObj(ePrefabs::Fx_CrossSlash, getExplosionPos());
    // Set even without a pool, so the effect is not tried again for this firing.
    _bEffFirstDone = true;
}

platform::Routine CONSkillDrock::skill00() {
    CONHero* hero = _myCONHero.get();
    if (!hero) co_return;
    _bhData->_attackPower = skillPower(_attackRatePerSkillLv);
    // A fixed box of 6 x 6 with no offset, as the point itself is already shifted.
    strikeArea(getExplosionPos(), _bhData, ePrefabs::None, {0, 0}, 6);
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        pool->createObj(ePrefabs::Fx_CrossSlashHit, hero->transform().position());
    skillDone();
    co_return;
}

platform::Vector3 CONSkillDrock::getExplosionPos() const {
    const CONHero* hero = _myCONHero.get();
    if (!hero) return {};
    platform::Vector3 at = hero->getCenter();
    // With the centre at x = 10 and a range of 3, scale 1 gives 13 and scale -1 gives 7.
    at.x += hero->transform().localScale().x == 1.0f ? _skillDetectRange : -_skillDetectRange;
    return at;
}
