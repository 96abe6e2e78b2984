/*
 * Fires volleys of arrows, with the count taken from a different source for each attack: the
 * current hit record for the plain one, the skill for the add-attack. Each attack has its own
 * record, so filling one leaves the other alone. The skill target search needs the skill too,
 * because it uses the skill's detect range.
 */
#include "combatants/heroes/CONHeroNewbury.h"

#include "battle/managers/MGGame.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/sound/MGSound.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroNewbury::describe(platform::TypeBuilder<CONHeroNewbury>& t) {
    t.base<CONHero>();
}

void CONHeroNewbury::Awake() {
    CONHero::Awake();
    _dupedHitData = std::make_shared<BaseHitData>();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroNewbury::OnEnable() {
    CONHero::OnEnable();
    _nbCOnSkill = skillOfKind<CONSkillNewbury>();
}

void CONHeroNewbury::findSkillTarget() {
    _mySkillTarget = nullptr;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager || !_nbCOnSkill) return;
    CONEntity* target =
        game->_gHeroManager->findOneHero(_myOppoTeam, _nbCOnSkill->_skillDetectRange, transform().position());
    setSkillTarget(target, target ? target->getCenter() : platform::Vector3{});
}

void CONHeroNewbury::RangeAttack() {
    const int count = currentRecord()->_hitMaxCount;
    dupeForShot(*_dupedHitData);
    fireVolley(count, _dupedHitData);
    // Success is reported once per arrow, not per volley: a _hitMaxCount of 3 asks for three
    // arrows and calls attackSuccess three times.
    for (int i = 0; i < count; ++i) attackSuccess();
    MGSound::instance().playEff("effect_hero_attackBow", 1, false);
}

void CONHeroNewbury::attackAddRange() {
    CONSkillNewbury* skill = _nbCOnSkill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitMaxCount = 1;
    fireVolley(skill->_arrowCnt, _addAtkData);
}

bool CONHeroNewbury::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
