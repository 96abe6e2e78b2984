/*
 * Pushes enemies back across the screen and then slows them, using two chained hit records. Awake
 * builds both and hangs the slow behind the knock-back; skill00 sets the power and passes just the
 * first record to strikeArea, as the second travels with it.
 */
#include "combatants/skills/CONSkillRangus.h"

#include "combatants/heroes/CONHero.h"
#include "core/registry/Environments.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillRangus::describe(platform::TypeBuilder<CONSkillRangus>& t) {
    t.base<CONSkill>()
        .field("_kbDist", &CONSkillRangus::_kbDist)
        .field("_slowTime", &CONSkillRangus::_slowTime)
        .field("_slowRate", &CONSkillRangus::_slowRate)
        .field("_exploRange", &CONSkillRangus::_exploRange)
        .field("_exploCenter", &CONSkillRangus::_exploCenter)
        .field("_addAtkDmgRate", &CONSkillRangus::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillRangus::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillRangus::_addAtkExploRange)
        .routine("skill00", &CONSkillRangus::skill00);
}

void CONSkillRangus::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillRangus::createHitData() {
    _kbData = std::make_shared<KnockBackData>();
    _kbData->_hitType = eHitType::KnockBack;
    _kbData->_knockBackDist = _kbDist;
    // The hit limit goes into the first record, the one that strikeArea is given.
    _kbData->_hitMaxCount = _hitMaxCount;
    _shData = std::make_shared<SlowHitData>();
    _shData->_hitType = eHitType::Slow;
    _shData->_slowTime = _slowTime;
    // Percent to fraction: a template value of 40 is stored as 0.4.
    _shData->_slowVelRate = _slowRate / 100;
    // Exit makes the slow follow when the knock-back ends, not together with it.
    _kbData->_nextData._nextType = eNextHit::Exit;
    _kbData->_nextData._nextData = _shData;
}

void CONSkillRangus::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillRangus::getSkillType() const {
    return eHitType::KnockBack;
}

void CONSkillRangus::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillRangus::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillBomb");
}

platform::Routine CONSkillRangus::skill00() {
    if (!_myCONHero) co_return;
    // Renewed on each cast; the rest of the chain stays as Awake left it.
    _kbData->_attackPower = skillPower(_attackRatePerSkillLv);
    strikeArea(Environments::_screenCenter, _kbData, ePrefabs::Fx_Slam, _exploCenter, _exploRange);
    skillDone();
    co_return;
}
