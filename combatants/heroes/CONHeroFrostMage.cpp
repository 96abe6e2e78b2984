/*
 * Runs a patrolling caster's attacks and skill aim on top of CONHero. Awake makes two hit records
 * once, OnEnable looks up the skill and starts the patrol, and both attacks refill a record before
 * firing it. The plain shot works without the skill, while the add-attack reads its rates from it.
 */
#include "combatants/heroes/CONHeroFrostMage.h"

#include "platform/engine/TypeBuilder.h"

void CONHeroFrostMage::describe(platform::TypeBuilder<CONHeroFrostMage>& t) {
    t.base<CONHero>().routine("MoveState", &CONHeroFrostMage::patrolMoveState);
}

void CONHeroFrostMage::Awake() {
    CONHero::Awake();
    _dupedHitData = std::make_shared<BaseHitData>();
    _addAtkData = std::make_shared<SlowHitData>();
}

void CONHeroFrostMage::OnEnable() {
    CONHero::OnEnable();
    _nbCOnSkill = skillOfKind<CONSkillFrostMage>();
    startPatrolRight();
}

void CONHeroFrostMage::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroFrostMage::RangeAttack() {
    dupeForShot(*_dupedHitData);
    shootAtTarget(ePrefabs::FrostMage_Iceball, _dupedHitData, ePrefabs::Fx_IceBlast,
                  "effect_hero_attackMelee1");
}

void CONHeroFrostMage::attackAddRange() {
    CONSkillFrostMage* skill = _nbCOnSkill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    // The slow settings must be in the record before fire hands it to the shot; only the two rates
    // above come from the skill.
    _addAtkData->_hitType = eHitType::Slow;
    _addAtkData->_hitMaxCount = 1;
    _addAtkData->_slowTime = 3;
    _addAtkData->_slowVelRate = -0.3f;
    _addAtkData->_hitColor = eHitColor::Blue;
    fire(ePrefabs::FrostMage_Iceball, shootPoint(_shootTsAtk), _targetPos, _addAtkData,
         ePrefabs::Fx_IceBlast);
}

bool CONHeroFrostMage::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
