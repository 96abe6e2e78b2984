/*
 * Swings in melee while patrolling and holds an attack area open during its add-attack. Switching
 * on fills the record and places the area through _shootEn; switching off or disabling the hero
 * retires it through the same reference. The skill's rates are read at each placement, so a change
 * to them shows from the next area on.
 */
#include "combatants/heroes/CONHeroPaladin.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroPaladin::describe(platform::TypeBuilder<CONHeroPaladin>& t) {
    t.base<CONHero>().routine("MoveState", &CONHeroPaladin::patrolMoveState);
}

void CONHeroPaladin::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroPaladin::OnEnable() {
    CONHero::OnEnable();
    _pldnConSKill = skillOfKind<CONSkillPaladin>();
    startPatrolRight();
}

void CONHeroPaladin::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroPaladin::MeleeAttack(bool on) {
    meleeSwing(on, "effect_wood1", true);
}

void CONHeroPaladin::attackAddMelee(bool on) {
    CONSkillPaladin* skill = _pldnConSKill.get();
    if (!skill) return;
    if (!on) {
        retireAddAttackArea(_shootEn);
        return;
    }
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Normal;
    _addAtkData->_hitMaxCount = 100;
    // The last extent is half the one before it: a range of 4 passes 4 and 2.
    placeAddAttackArea(_shootEn, _addAtkData, skill->_addAtkExploRange, 0.5f * skill->_addAtkExploRange);
}

void CONHeroPaladin::cleanUpOnDisable() {
    CONHero::cleanUpOnDisable();
    retireAddAttackArea(_shootEn);
}

bool CONHeroPaladin::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
