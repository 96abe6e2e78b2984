/*
 * Shoots arrows at the target and throws a grenade as its add-attack. The arrow uses the current
 * hit record, while the grenade has a record of its own, made once in Awake and passed along with
 * the skill's rates and range. Without the skill found in OnEnable no grenade is thrown.
 */
#include "combatants/heroes/CONHeroJamega.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroJamega::describe(platform::TypeBuilder<CONHeroJamega>& t) {
    t.base<CONHero>();
}

void CONHeroJamega::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroJamega::OnEnable() {
    CONHero::OnEnable();
    _jConSkill = skillOfKind<CONSkillJamega>();
}

void CONHeroJamega::findSkillTarget() {
    findSkillTargetHalfwayToBase();
}

void CONHeroJamega::RangeAttack() {
    shootAtTarget(ePrefabs::JamegaArrow, currentRecord(), ePrefabs::None, "effect_minion_attackThrow");
}

void CONHeroJamega::attackAddRange() {
    CONSkillJamega* skill = _jConSkill.get();
    if (!skill) return;
    throwAddAttackGrenade(ePrefabs::JamegaGrenade, shootPoint(_shootTsAtk), _addAtkData,
                          skill->_addAtkDmgRate, skill->_addAtckAddRate, skill->_addAtkExploRange);
}

bool CONHeroJamega::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
