/*
 * Shoots volleys in which the hero record's hit limit becomes the number of arrows, and patrols
 * from the moment it is enabled. Normal and add-attack volleys share fireVolley but use separate
 * records; the skill component sets the arrow count of the slowing one.
 */
#include "combatants/heroes/CONHeroArcher.h"

#include <spdlog/spdlog.h>

#include "core/sound/MGSound.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroArcher::describe(platform::TypeBuilder<CONHeroArcher>& t) {
    // Binds the routine name MoveState to the inherited patrolMoveState for this kind.
    t.base<CONHero>().routine("MoveState", &CONHeroArcher::patrolMoveState);
}

void CONHeroArcher::Awake() {
    CONHero::Awake();
    _dupedHitData = std::make_shared<BaseHitData>();
    _addAtkData = std::make_shared<SlowHitData>();
}

void CONHeroArcher::OnEnable() {
    CONHero::OnEnable();
    _nbCOnSkill = skillOfKind<CONSkillNewbury>();
    // Follows the base call, which starts a reused hero in None and would undo the patrol if it
    // ran later.
    startPatrolRight();
}

void CONHeroArcher::findSkillTarget() {
    findNearestSkillTarget();
}

void CONHeroArcher::RangeAttack() {
    // Read before the copy, whose limit is cut to at most one hit. A limit of 3 gives three
    // single-hit arrows, aimed at _targetPos plus 0, 1 and 2 in x, and three counted attacks.
    const int count = currentRecord()->_hitMaxCount;
    dupeForShot(*_dupedHitData);
    fireVolley(count, _dupedHitData);
    for (int i = 0; i < count; ++i) attackSuccess();
    MGSound::instance().playEff("effect_hero_attackBow", 1, false);
}

void CONHeroArcher::attackAddRange() {
    CONSkillNewbury* skill = _nbCOnSkill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Slow;
    _addAtkData->_hitMaxCount = 1;
    _addAtkData->_slowTime = 3;
    _addAtkData->_slowVelRate = -0.75f;
    _addAtkData->_hitColor = eHitColor::Purple;
    spdlog::debug("nbCOnSkill._arrowCnt : {}", skill->_arrowCnt);
    fireVolley(skill->_arrowCnt, _addAtkData);
}

bool CONHeroArcher::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
