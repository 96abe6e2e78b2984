/*
 * Strikes one square area at the hero's stored skill target with a stun. Awake prepares the stun
 * record from the field values, and skill00 adds the power of the current cast, strikes and starts
 * the cool-down. The routine is reached from the "Skill_Shoot" event by way of stepAndShoot and
 * activeSkill.
 */
#include "combatants/skills/CONSkillBlackmask.h"

#include "combatants/heroes/CONHero.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillBlackmask::describe(platform::TypeBuilder<CONSkillBlackmask>& t) {
    t.base<CONSkill>()
        .field("_stunTime", &CONSkillBlackmask::_stunTime)
        .field("_exploRange", &CONSkillBlackmask::_exploRange)
        .field("_exploCenter", &CONSkillBlackmask::_exploCenter)
        .field("_addAtkDmgRate", &CONSkillBlackmask::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillBlackmask::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillBlackmask::_addAtkExploRange)
        .routine("skill00", &CONSkillBlackmask::skill00);
}

void CONSkillBlackmask::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillBlackmask::createHitData() {
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Stun;
    // Read once here, so _stunTime must hold its final value before Awake runs.
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
}

void CONSkillBlackmask::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillBlackmask::getSkillType() const {
    return eHitType::Stun;
}

void CONSkillBlackmask::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillBlackmask::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillMelee");
}

platform::Routine CONSkillBlackmask::skill00() {
    CONHero* hero = _myCONHero.get();
    if (!hero) co_return;
    // Worked out per cast, so the strike uses the hero's powers as they are now.
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    strikeArea(hero->_skillTargetPos, _shData, ePrefabs::None, _exploCenter, _exploRange);
    skillDone();
    co_return;
}
