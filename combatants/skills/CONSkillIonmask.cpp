/*
 * Strikes the area around the hero with a slow and shakes the main camera. Awake turns the
 * template values into one slow record; skill00 adds the power of the cast, strikes, ends the cast
 * and starts the shake as a routine of its own.
 */
#include "combatants/skills/CONSkillIonmask.h"

#include "combatants/heroes/CONHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/util/CameraShake.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillIonmask::describe(platform::TypeBuilder<CONSkillIonmask>& t) {
    t.base<CONSkill>()
        .field("_slowTime", &CONSkillIonmask::_slowTime)
        .field("_slowRate", &CONSkillIonmask::_slowRate)
        .field("_exploRange", &CONSkillIonmask::_exploRange)
        .field("_exploCenter", &CONSkillIonmask::_exploCenter)
        .field("_addAtkCount", &CONSkillIonmask::_addAtkCount)
        .field("_addAtkExploRange", &CONSkillIonmask::_addAtkExploRange)
        .field("_addAtkDmgRate", &CONSkillIonmask::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillIonmask::_addAtckAddRate)
        .routine("skill00", &CONSkillIonmask::skill00);
}

void CONSkillIonmask::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillIonmask::createHitData() {
    _shData = std::make_shared<SlowHitData>();
    _shData->_hitType = eHitType::Slow;
    _shData->_slowTime = _slowTime;
    // The template gives a percentage and the record takes a fraction: 30 becomes 0.3.
    _shData->_slowVelRate = _slowRate / 100;
    _shData->_hitMaxCount = _hitMaxCount;
}

void CONSkillIonmask::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillIonmask::getSkillType() const {
    return eHitType::StatUpDown;
}

void CONSkillIonmask::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillIonmask::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillMelee");
}

platform::Routine CONSkillIonmask::skill00() {
    CONHero* hero = _myCONHero.get();
    // Without a hero the routine ends before skillDone, so there is no strike and no shake.
    if (!hero) co_return;
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    strikeArea(hero->getCenter(), _shData, ePrefabs::Fx_Smash, _exploCenter, _exploRange);
    skillDone();
    // Started, not awaited, so skill00 ends at once while the shake plays on.
    StartCoroutine(earthQuake());
    co_return;
}

// A plain function without co_await: it hands on the routine that CameraShake::shake makes.
platform::Routine CONSkillIonmask::earthQuake() {
    return CameraShake::shake(0.1f, 0.5f, GameSceneClass::_gMainCamTs);
}
