/*
 * Fires straight shots with the current hit record and throws a grenade with a separate one. The
 * grenade's rates and range come from a CONSkillJamega, so this hero needs a skill of that kind
 * when OnEnable looks it up. If the lookup finds none, attackAddRange returns and nothing is
 * thrown.
 */
#include "combatants/heroes/CONHeroMage.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroMage::describe(platform::TypeBuilder<CONHeroMage>& t) {
    t.base<CONHero>();
}

void CONHeroMage::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroMage::OnEnable() {
    CONHero::OnEnable();
    _jConSkill = skillOfKind<CONSkillJamega>();
}

void CONHeroMage::findSkillTarget() {
    findSkillTargetHalfwayToBase();
}

void CONHeroMage::RangeAttack() {
    shootAtTarget(ePrefabs::ChacaraArrow, currentRecord(), ePrefabs::None, "effect_minion_attackThrow");
}

void CONHeroMage::attackAddRange() {
    CONSkillJamega* skill = _jConSkill.get();
    if (!skill) return;
    throwAddAttackGrenade(ePrefabs::JamegaGrenade, shootPoint(_shootTsAtk), _addAtkData,
                          skill->_addAtkDmgRate, skill->_addAtckAddRate, skill->_addAtkExploRange);
}

bool CONHeroMage::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
