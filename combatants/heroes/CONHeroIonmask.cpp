/*
 * Swings in melee and places a wide thunder shot as its add-attack. findSkillTarget clears the old
 * skill target, then asks the hero manager for an opponent around this hero's position, so a
 * missing manager leaves no target. The add-attack takes its hit count and range from the skill
 * found in OnEnable.
 */
#include "combatants/heroes/CONHeroIonmask.h"

#include "battle/managers/MGGame.h"
#include "battle/shots/CONProjectile.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeBuilder.h"

void CONHeroIonmask::describe(platform::TypeBuilder<CONHeroIonmask>& t) {
    t.base<CONHero>();
}

void CONHeroIonmask::Awake() {
    CONHero::Awake();
    _addAtkData = std::make_shared<BaseHitData>();
}

void CONHeroIonmask::OnEnable() {
    CONHero::OnEnable();
    _imConSKill = skillOfKind<CONSkillIonmask>();
}

void CONHeroIonmask::findSkillTarget() {
    _mySkillTarget = nullptr;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager) return;
    CONEntity* target = game->_gHeroManager->findSingleTargetNearHeroLowHP(_myOppoTeam, _mySkillDetectRange,
                                                                           transform().position());
    setSkillTarget(target, target ? target->getCenter() : platform::Vector3{});
}

void CONHeroIonmask::MeleeAttack(bool on) {
    meleeSwing(on, "effect_wood1", false);
}

void CONHeroIonmask::attackAddRange() {
    CONSkillIonmask* skill = _imConSKill.get();
    if (!skill) return;
    prepareAddAttack(*_addAtkData, skill->_addAtkDmgRate, skill->_addAtckAddRate);
    _addAtkData->_hitMaxCount = skill->_addAtkCount;
    if (_myTarget) {
        const platform::Vector3 centre = _myTarget->getCenter();
        // x and y come from the target, z from this hero: a centre at (5, 1, 2) with the hero at z
        // 0 gives (5, 1, 0). Without a target the earlier _targetPos stays in use.
        _targetPos = {centre.x, centre.y, transform().position().z};
    }
    if (CONProjectile* area = takeShot(ePrefabs::WideAreaAtk, _targetPos))
        area->shootWide(_targetPos, _myTeam, _addAtkData, ePrefabs::Fx_Thunder, {0, 0},
                        {skill->_addAtkExploRange, skill->_addAtkExploRange});
}

bool CONHeroIonmask::bAbleToAddAttack() {
    return static_cast<bool>(_myTarget);
}
