/*
 * Strikes the screen after a short delay, in two routines. The cast starts skill00, which does no
 * more than start deathKick; deathKick waits, sets the power in the record built by Awake, strikes
 * and ends the cast.
 */
#include "combatants/skills/CONSkillJamega.h"

#include "combatants/heroes/CONHero.h"
#include "core/registry/Environments.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Waits.h"

void CONSkillJamega::describe(platform::TypeBuilder<CONSkillJamega>& t) {
    t.base<CONSkill>()
        .field("_colCenter", &CONSkillJamega::_colCenter)
        .field("_colWidth", &CONSkillJamega::_colWidth)
        .field("_attackDotRatePerSkillLv", &CONSkillJamega::_attackDotRatePerSkillLv)
        .field("_addAtkDmgRate", &CONSkillJamega::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillJamega::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillJamega::_addAtkExploRange)
        .routine("skill00", &CONSkillJamega::skill00)
        .routine("deathKick", &CONSkillJamega::deathKick);
}

void CONSkillJamega::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillJamega::createHitData() {
    _kbData = std::make_shared<KnockBackData>();
    // A distance of 0 uses the knock-back record for its damage, without a push.
    _kbData->_knockBackDist = 0;
    _kbData->_hitMaxCount = _hitMaxCount;
}

void CONSkillJamega::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillJamega::getSkillType() const {
    return eHitType::Dot;
}

void CONSkillJamega::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillJamega::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillMagic");
}

platform::Routine CONSkillJamega::skill00() {
    // The routine is found by its name, so this string must match the one registered in describe.
    StartCoroutine("deathKick");
    co_return;
}

platform::Routine CONSkillJamega::deathKick() {
    co_await platform::Seconds{0.6f};
    // Tested after the wait, since the hero may have gone during the 0.6 s; then neither strike
    // nor skillDone follows.
    if (!_myCONHero) co_return;
    _kbData->_attackPower = skillPower(_attackDotRatePerSkillLv);
    strikeArea(Environments::_screenCenter, _kbData, ePrefabs::Fx_MonkSkill, _colCenter, _colWidth);
    skillDone();
}
