/*
 * Shoots single arrows and throws a stunning grenade as its add-attack. Its skill runs no search
 * of its own but takes over the current attack target. Arrow and grenade have separate records,
 * both refilled from the hero's record before each use.
 */
#include "combatants/heroes/CONHeroFogeye.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroFogeye::describe(platform::TypeBuilder<CONHeroFogeye>& t) {
    t.base<CONHero>();
}

void CONHeroFogeye::Awake() {
    CONHero::Awake();
    _dupedHitData = std::make_shared<BaseHitData>();
    _addAtkData = std::make_shared<StunHitData>();
}

void CONHeroFogeye::OnEnable() {
    CONHero::OnEnable();
    _feCOnSkill = skillOfKind<CONSkillFogeye>();
}

void CONHeroFogeye::findSkillTarget() {
    CONEntity* target = _myTarget.get();
    // Without a current target this clears the skill target, so the skill gate finds none.
    setSkillTarget(target, target ? target->getCenter() : platform::Vector3{});
}

void CONHeroFogeye::RangeAttack() {
    dupeForShot(*_dupedHitData);
    shootAtTarget(ePrefabs::FogeyeArrow, _dupedHitData, ePrefabs::None, "effect_hero_attackBow");
}

void CONHeroFogeye::attackAddRange() {
    CONSkillFogeye* skill = _feCOnSkill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Stun;
    // The hit limit is the skill's own, which is why the record is prepared here and not by
    // throwAddAttackGrenade, whose grenades hit once.
    _addAtkData->_hitMaxCount = skill->_addAtkHitCount;
    _addAtkData->_stunTime = skill->_addAtkStunTime;
    // Leaves from the add-attack shoot point, or from the hero's position when that point is not
    // set.
    throwGrenade(ePrefabs::FogeyeGrenade, shootPoint(_shootTsAdd), _addAtkData, skill->_addAtkExploRange);
}

bool CONHeroFogeye::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
