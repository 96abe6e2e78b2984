/*
 * Swings in melee, aims its skill at itself and keeps a knock-back area up during its add-attack.
 * Switching the add-attack on places the area through _shootEn; switching it off or disabling the
 * hero retires it through the same reference.
 */
#include "combatants/heroes/CONHeroMonk.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroMonk::describe(platform::TypeBuilder<CONHeroMonk>& t) {
    t.base<CONHero>().routine("MoveState", &CONHeroMonk::patrolMoveState);
}

void CONHeroMonk::Awake() {
    CONHero::Awake();
    _kbData = std::make_shared<KnockBackData>();
    _addAtkData = std::make_shared<BaseHitData>();
    // attackAddMelee rewrites only the attack power, so the type, distance and hit limit set here
    // carry over to each area.
    _kbData->_hitType = eHitType::KnockBack;
    _kbData->_knockBackDist = 2;
    _kbData->_hitMaxCount = 10;
}

void CONHeroMonk::OnEnable() {
    CONHero::OnEnable();
    _monkConSKill = skillOfKind<CONSkillJamega>();
    startPatrolRight();
}

void CONHeroMonk::findSkillTarget() {
    setSkillTarget(this, getCenter());
}

void CONHeroMonk::MeleeAttack(bool on) {
    meleeSwing(on, "effect_hero_attackMelee3", true);
}

void CONHeroMonk::attackAddMelee(bool on) {
    CONSkillJamega* skill = _monkConSKill.get();
    if (!skill) return;
    if (!on) {
        retireAddAttackArea(_shootEn);
        return;
    }
    _kbData->_attackPower = getAddAttackPower(skill->_addAtkDmgRate, skill->_addAtckAddRate);
    placeAddAttackArea(_shootEn, _kbData, skill->_addAtkExploRange, skill->_addAtkExploRange);
}

void CONHeroMonk::cleanUpOnDisable() {
    CONHero::cleanUpOnDisable();
    // The area is endless, so a hero disabled in mid-attack would otherwise leave it on the field.
    retireAddAttackArea(_shootEn);
}

bool CONHeroMonk::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
