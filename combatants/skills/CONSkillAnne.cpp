/*
 * Strikes one square area at the hero's stored skill target with a plain hit. The hit record is
 * made once in Awake, and each cast writes a fresh power into it before the strike. The shoot
 * event leads through stepAndShoot and activeSkill to the routine skill00, which ends by starting
 * the cool-down.
 */
#include "combatants/skills/CONSkillAnne.h"

#include "combatants/heroes/CONHero.h"
#include "core/registry/Global.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillAnne::describe(platform::TypeBuilder<CONSkillAnne>& t) {
    t.base<CONSkill>()
        .field("_exploRange", &CONSkillAnne::_exploRange)
        .field("_exploCenter", &CONSkillAnne::_exploCenter)
        .field("_addAtkDmgRate", &CONSkillAnne::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillAnne::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillAnne::_addAtkExploRange)
        .field("_addAtkDur", &CONSkillAnne::_addAtkDur)
        .routine("skill00", &CONSkillAnne::skill00);
}

void CONSkillAnne::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillAnne::createHitData() {
    _hitData = std::make_shared<BaseHitData>();
    // Copied once, so a later change of _hitMaxCount does not reach the record.
    _hitData->_hitMaxCount = _hitMaxCount;
}

void CONSkillAnne::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillAnne::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillAnne::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillAnne::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillFireball");
}

platform::Routine CONSkillAnne::skill00() {
    CONHero* hero = _myCONHero.get();
    if (!hero) co_return;
    _hitData->_attackPower = skillPower(_attackRatePerSkillLv);
    strikeArea(hero->_skillTargetPos, _hitData, ePrefabs::None, _exploCenter, _exploRange);
    // The slam effect appears at the hero, not at the struck point.
    Global::playParticle(ePrefabs::Fx_Slam, hero->transform().position());
    skillDone();
    co_return;
}
