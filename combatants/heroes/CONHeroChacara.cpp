/*
 * Fires straight shots and strikes several enemies at once as its add-attack, with no projectile.
 * The add-attack works in two steps: bAbleToAddAttack draws the victims and notes their ids, then
 * attackAddRange hits those still the same. The two lists are shared state and must stay aligned
 * by index.
 */
#include "combatants/heroes/CONHeroChacara.h"

#include <cstddef>
#include <vector>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGTeam.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroChacara::describe(platform::TypeBuilder<CONHeroChacara>& t) {
    t.base<CONHero>();
}

void CONHeroChacara::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<AirBorneData>();
}

void CONHeroChacara::OnEnable() {
    CONHero::OnEnable();
    _ccConSKill = skillOfKind<CONSkillChacara>();
}

void CONHeroChacara::findSkillTarget() {
    // Cleared first, so a return on the next check leaves no target from an earlier search.
    _mySkillTarget = nullptr;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager || !_ccConSKill) return;
    CONEntity* target =
        game->_gHeroManager->findOneHero(_myOppoTeam, _ccConSKill->_skillDetectRange, transform().position());
    // Aims at the target's position, not its centre, and clears the target when none was found.
    setSkillTarget(target, target ? target->transform().position() : platform::Vector3{});
}

void CONHeroChacara::RangeAttack() {
    // The empty name means no sound is played.
    shootAtTarget(ePrefabs::ChacaraArrow, currentRecord(), ePrefabs::None, "");
}

void CONHeroChacara::attackAddRange() {
    CONSkillChacara* skill = _ccConSKill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitType = eHitType::Airborne;
    _addAtkData->_hitMaxCount = 1;
    // With victims of ids 7, 9 and 12, if the second has been reused under id 15 by now, only the
    // first and third are struck.
    for (std::size_t i = 0; i < _atkAddTargetList.size(); ++i) {
        _tempEn = _atkAddTargetList[i];
        CONEntity* victim = _tempEn.get();
        // Chosen at the permission test: one freed or reused since takes nothing.
        if (!isSameLiveEntity(victim, atkAddTargetIds_[i])) continue;
        // A target that is not a character takes no hit here but still gets the effect below.
        if (auto* character = dynamic_cast<CONCharacter*>(victim)) character->beHit(this, _addAtkData);
        const platform::Vector3 at = victim->transform().position();
        Global::playParticle(ePrefabs::Fx_Thorn, {victim->getCenter().x, at.y, at.z});
    }
}

// More than a test: it replaces the victims that attackAddRange will strike, so it has to run
// before each add-attack. Both lists are emptied before the checks, so a refusal leaves no old
// victims behind.
bool CONHeroChacara::bAbleToAddAttack() {
    CONSkillChacara* skill = _ccConSKill.get();
    const MGGame* game = GameSceneClass::_gMGGame.get();
    _atkAddTargetList.clear();
    atkAddTargetIds_.clear();
    if (!skill || !game || !game->_gTeamManager) return false;
    game->_gTeamManager->findMultiRndTarget(_myOppoTeam, _detectRange, transform().position(),
                                            skill->_addAtkHitCount, _atkAddTargetList);
    // An empty entry gets id 0 rather than being skipped, which keeps each id at its target's
    // index.
    for (const platform::Ref<CONEntity>& target : _atkAddTargetList)
        atkAddTargetIds_.push_back(target ? target->_myId : 0);
    return !_atkAddTargetList.empty();
}
