/*
 * Fights in melee and lays a standing damage-over-time area as its add-attack. The on call fills
 * one reused record from the skill component's numbers and places the area; the off call or
 * disabling the hero retires it.
 */
#include "combatants/heroes/CONHeroAnne.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroAnne::describe(platform::TypeBuilder<CONHeroAnne>& t) {
    t.base<CONHero>();
}

void CONHeroAnne::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<DotHitData>();
}

void CONHeroAnne::OnEnable() {
    CONHero::OnEnable();
    _aConSkill = skillOfKind<CONSkillAnne>();
}

void CONHeroAnne::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroAnne::MeleeAttack(bool on) {
    meleeSwing(on, "effect_hero_attackMelee1", false);
}

void CONHeroAnne::attackAddMelee(bool on) {
    CONSkillAnne* skill = _aConSkill.get();
    if (!skill) return;
    if (!on) {
        retireAddAttackArea(_shootEn);
        return;
    }
    // Must come first: it copies the hero's record, which would overwrite the type and hit limit
    // set below.
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Dot;
    _addAtkData->_hitMaxCount = 100;
    _addAtkData->_dotDurTime = skill->_addAtkDur;
    // A range of 4 gives a 4 x 4 area placed 2 ahead of the centre.
    placeAddAttackArea(_shootEn, _addAtkData, skill->_addAtkExploRange, 0.5f * skill->_addAtkExploRange);
}

void CONHeroAnne::cleanUpOnDisable() {
    CONHero::cleanUpOnDisable();
    // The area is endless, so a hero disabled before the off call would otherwise leave it
    // standing.
    retireAddAttackArea(_shootEn);
}

bool CONHeroAnne::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
