/*
 * Sends waves of slowing hits over the screen. Awake prepares one slow record and the range; on a
 * cast skill00 sets the power, ends the cast with skillDone and then waits while the waves run.
 */
#include "combatants/skills/CONSkillFrostMage.h"

#include "combatants/heroes/CONHero.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillFrostMage::describe(platform::TypeBuilder<CONSkillFrostMage>& t) {
    t.base<CONSkill>()
        .field("_exploCenter", &CONSkillFrostMage::_exploCenter)
        .field("_addAtkDmgRate", &CONSkillFrostMage::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillFrostMage::_addAtckAddRate)
        .routine("skill00", &CONSkillFrostMage::skill00);
}

void CONSkillFrostMage::Awake() {
    CONSkill::Awake();
    createHitData();
}

void CONSkillFrostMage::createHitData() {
    _shData = makeScreenSlow();
    // The range is fixed here because describe does not offer it as a template field.
    _exploRange = 16.5f;
}

void CONSkillFrostMage::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillFrostMage::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillFrostMage::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillFrostMage::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_attackMelee3");
}

platform::Routine CONSkillFrostMage::skill00() {
    if (!_myCONHero) co_return;
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    // Called before the wait, so the cool-down does not stand still for the 0.8 s between first
    // and fifth wave.
    skillDone();
    co_await strikeScreenWaves(_shData, ePrefabs::Fx_FrostMageSkill, _exploCenter, _exploRange,
                               BLIZZARD_MAXCOUNT, 0.2f);
}
