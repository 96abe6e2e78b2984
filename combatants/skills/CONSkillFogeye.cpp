/*
 * Fires one stun shot at the hero's stored skill target. Awake builds a single hit record,
 * EventToSkill hands animation events to stepAndShoot, activeSkill starts the routine by index,
 * and skill00 fills in the power and fires. The record lives as long as the skill and is used
 * again on each cast.
 */
#include "combatants/skills/CONSkillFogeye.h"

#include "combatants/heroes/CONHero.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillFogeye::describe(platform::TypeBuilder<CONSkillFogeye>& t) {
    t.base<CONSkill>()
        .field("_stunTime", &CONSkillFogeye::_stunTime)
        .field("_addAtkDmgRate", &CONSkillFogeye::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillFogeye::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillFogeye::_addAtkExploRange)
        .field("_addAtkStunTime", &CONSkillFogeye::_addAtkStunTime)
        .field("_addAtkHitCount", &CONSkillFogeye::_addAtkHitCount)
        .routine("skill00", &CONSkillFogeye::skill00);
}

void CONSkillFogeye::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillFogeye::createHitData() {
    // The template values are copied once, from Awake; a later change of _stunTime does not reach
    // this record.
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Stun;
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
}

void CONSkillFogeye::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillFogeye::getSkillType() const {
    return eHitType::KnockBack;
}

void CONSkillFogeye::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillFogeye::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "");
}

platform::Routine CONSkillFogeye::skill00() {
    CONHero* hero = _myCONHero.get();
    if (!hero) co_return;
    // The power must be in the record before fire receives it.
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    hero->fire(ePrefabs::FogeyeArrowSkill, hero->shootPoint(hero->_shootTsAdd), hero->_skillTargetPos,
               _shData, ePrefabs::None);
    skillDone();
    co_return;
}
