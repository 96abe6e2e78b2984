/*
 * Fires shots at an aim point and can follow up with a blast. RangeAttack hands _shootPos to
 * shootAtAimPoint, and attackAddRange then uses that field as both start and end of its own shot,
 * so the order is shot first, add-attack second. Without the skill looked up in OnEnable the
 * add-attack does nothing.
 */
#include "combatants/heroes/CONHeroHunter.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroHunter::describe(platform::TypeBuilder<CONHeroHunter>& t) {
    t.base<CONHero>().routine("MoveState", &CONHeroHunter::patrolMoveState);
}

void CONHeroHunter::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroHunter::OnEnable() {
    CONHero::OnEnable();
    _rConSkill = skillOfKind<CONSkillRangus>();
    startPatrolRight();
}

void CONHeroHunter::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroHunter::RangeAttack() {
    shootAtAimPoint(_shootPos, currentRecord(), ePrefabs::None);
}

void CONHeroHunter::attackAddRange() {
    CONSkillRangus* skill = _rConSkill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitMaxCount = 3;
    fire(ePrefabs::WideAreaAtk, _shootPos, _shootPos, _addAtkData, ePrefabs::Fx_Boom);
}

bool CONHeroHunter::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
