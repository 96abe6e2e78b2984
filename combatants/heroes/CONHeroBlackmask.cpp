/*
 * Fights in melee and, as its add-attack, stands an airborne-type area ahead of itself. The area's
 * size and damage rates come from the skill component, and it lasts until the off call, the next
 * placement or the hero's disabling.
 */
#include "combatants/heroes/CONHeroBlackmask.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroBlackmask::describe(platform::TypeBuilder<CONHeroBlackmask>& t) {
    t.base<CONHero>();
}

void CONHeroBlackmask::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<AirBorneData>();
}

void CONHeroBlackmask::OnEnable() {
    CONHero::OnEnable();
    _bmCOnSKill = skillOfKind<CONSkillBlackmask>();
}

void CONHeroBlackmask::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroBlackmask::MeleeAttack(bool on) {
    meleeSwing(on, "effect_wood2", false);
}

void CONHeroBlackmask::attackAddMelee(bool on) {
    CONSkillBlackmask* skill = _bmCOnSKill.get();
    if (!skill) return;
    if (!on) {
        retireAddAttackArea(_shootEn);
        return;
    }
    // Fills the record from the hero's own, so the airborne type and the limit of 100 have to be
    // set afterwards.
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Airborne;
    _addAtkData->_hitMaxCount = 100;
    _addAtkData->_durTime = 0;
    // Half the side is the distance ahead: a range of 3 puts a 3 x 3 area 1.5 ahead of the centre.
    placeAddAttackArea(_shootEn, _addAtkData, skill->_addAtkExploRange, 0.5f * skill->_addAtkExploRange);
}

void CONHeroBlackmask::cleanUpOnDisable() {
    CONHero::cleanUpOnDisable();
    // Needs no skill component, unlike the off call, so the area is retired here in either case.
    retireAddAttackArea(_shootEn);
}

bool CONHeroBlackmask::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
