/*
 * Shoots at an aim point with the current hit record and throws a grenade as its add-attack. The
 * grenade starts from _shootTsAdd, not from _shootPos, and fills a record of its own. Its rates
 * and range come from the skill found in OnEnable, and without that skill none is thrown.
 */
#include "combatants/heroes/CONHeroRangus.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroRangus::describe(platform::TypeBuilder<CONHeroRangus>& t) {
    t.base<CONHero>();
}

void CONHeroRangus::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroRangus::OnEnable() {
    CONHero::OnEnable();
    _rConSkill = skillOfKind<CONSkillRangus>();
}

void CONHeroRangus::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroRangus::RangeAttack() {
    shootAtAimPoint(_shootPos, currentRecord(), ePrefabs::Fx_Boom);
}

void CONHeroRangus::attackAddRange() {
    CONSkillRangus* skill = _rConSkill.get();
    if (!skill) return;
    throwAddAttackGrenade(ePrefabs::RangusGrenade, shootPoint(_shootTsAdd), _addAtkData,
                          skill->_addAtkDmgRate, skill->_addAtckAddRate, skill->_addAtkExploRange);
}

bool CONHeroRangus::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
