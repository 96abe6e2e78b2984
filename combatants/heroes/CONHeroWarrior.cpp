/*
 * Fights in melee, with itself as skill target and an attack area that stays up while the
 * add-attack is switched on. Its skill is of kind CONSkillIonmask, which supplies the rates and
 * range. _shootEn refers to the area between the on and off calls, and disabling the hero retires
 * it too.
 */
#include "combatants/heroes/CONHeroWarrior.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroWarrior::describe(platform::TypeBuilder<CONHeroWarrior>& t) {
    t.base<CONHero>().routine("MoveState", &CONHeroWarrior::patrolMoveState);
}

void CONHeroWarrior::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroWarrior::OnEnable() {
    CONHero::OnEnable();
    _imConSKill = skillOfKind<CONSkillIonmask>();
    startPatrolRight();
}

void CONHeroWarrior::findSkillTarget() {
    setSkillTarget(this, getCenter());
}

void CONHeroWarrior::MeleeAttack(bool on) {
    meleeSwing(on, "effect_wood1", true);
}

void CONHeroWarrior::attackAddMelee(bool on) {
    CONSkillIonmask* skill = _imConSKill.get();
    if (!skill) return;
    if (!on) {
        retireAddAttackArea(_shootEn);
        return;
    }
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitMaxCount = 100;
    // The skill's range is passed whole, then halved: 6 gives 6 and 3.
    placeAddAttackArea(_shootEn, _addAtkData, skill->_addAtkExploRange, 0.5f * skill->_addAtkExploRange);
}

void CONHeroWarrior::cleanUpOnDisable() {
    CONHero::cleanUpOnDisable();
    retireAddAttackArea(_shootEn);
}

bool CONHeroWarrior::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
