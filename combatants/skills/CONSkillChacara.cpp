/*
 * Catches opposing heroes directly instead of striking an area. On a cast, skill00 has the hero
 * manager fill _targetHeroList, then goes through it once, firing a shot at the victim's position
 * and applying the shared catch record. The record is built in Awake and gets its power anew for
 * each cast.
 */
#include "combatants/skills/CONSkillChacara.h"

#include <vector>

#include "battle/managers/MGGame.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillChacara::describe(platform::TypeBuilder<CONSkillChacara>& t) {
    t.base<CONSkill>()
        .field("_catchTime", &CONSkillChacara::_catchTime)
        .field("_addAtkDmgRate", &CONSkillChacara::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillChacara::_addAtckAddRate)
        .field("_addAtkHitCount", &CONSkillChacara::_addAtkHitCount)
        .routine("skill00", &CONSkillChacara::skill00);
}

void CONSkillChacara::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillChacara::createHitData() {
    _hitData = std::make_shared<CatchData>();
    _hitData->_hitMaxCount = _hitMaxCount;
    _hitData->_catchTime = _catchTime;
    _targetHeroList.clear();
}

void CONSkillChacara::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillChacara::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillChacara::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillChacara::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    // The empty name makes shootSkill skip the sound; the strike starts all the same.
    stepAndShoot(entry, e, "");
}

platform::Routine CONSkillChacara::skill00() {
    CONHero* hero = _myCONHero.get();
    const MGGame* game = GameSceneClass::_gMGGame.get();
    // Leaving here skips skillDone, so no cool-down starts.
    if (!hero || !game || !game->_gHeroManager) co_return;
    // The list is a member and outlives the cast, so the heroes of the last one are dropped first.
    _targetHeroList.clear();
    _hitData->_attackPower = skillPower(_attackRatePerSkillLv);
    game->_gHeroManager->findAllHeroInRange(hero->_myOppoTeam, _skillDetectRange,
                                            hero->transform().position(), _targetHeroList);
    for (const platform::Ref<CONHero>& ref : _targetHeroList) {
        CONHero* victim = ref.get();
        // A listed hero may be gone or switched off by the time its turn comes, so this is checked
        // per victim.
        if (!victim || !victim->gameObject().activeInHierarchy()) continue;
        const platform::Vector3 at = victim->transform().position();
        hero->fire(ePrefabs::ChacaraArrowSkill, at, at, _hitData, ePrefabs::None);
        victim->beHit(hero, _hitData);
    }
    // Reached even when no hero was in range, so an empty cast still costs the cool-down.
    skillDone();
    co_return;
}
