/*
 * Sends quick waves of slowing hits over the screen. Awake makes the slow record and sets the
 * range, and skill00 writes the power, calls skillDone and hands the record to strikeScreenWaves.
 */
#include "combatants/skills/CONSkillNewbury.h"

#include "combatants/heroes/CONHero.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillNewbury::describe(platform::TypeBuilder<CONSkillNewbury>& t) {
    t.base<CONSkill>()
        .field("_exploCenter", &CONSkillNewbury::_exploCenter)
        .field("_arrowCnt", &CONSkillNewbury::_arrowCnt)
        .field("_addAtkDmgRate", &CONSkillNewbury::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillNewbury::_addAtckAddRate)
        .routine("skill00", &CONSkillNewbury::skill00);
}

void CONSkillNewbury::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillNewbury::createHitData() {
    _shData = makeScreenSlow();
    // Set in code, as describe lists no _exploRange for the template.
    _exploRange = 16.5f;
}

void CONSkillNewbury::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillNewbury::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillNewbury::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillNewbury::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_attackCrossbow");
}

platform::Routine CONSkillNewbury::skill00() {
    if (!_myCONHero) co_return;
    // Written once per cast, ahead of the first wave, because the five waves share this record.
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    skillDone();
    // Five waves with 0.1 s between them put the last one 0.4 s after the first.
    co_await strikeScreenWaves(_shData, ePrefabs::Fx_ArcherSkill, _exploCenter, _exploRange, ARROW_MAXCOUNT,
                               0.1f);
}
