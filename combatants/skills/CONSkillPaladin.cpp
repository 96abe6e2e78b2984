/*
 * Stuns the enemies around the hero with one area strike and shakes the ground. Awake copies the
 * template's stun time and hit limit into a record that stays with the skill. On a cast skill00
 * writes the power into it, strikes from the hero's centre, ends the cast and leaves the shake
 * running.
 */
#include "combatants/skills/CONSkillPaladin.h"

#include "combatants/heroes/CONHero.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"

void CONSkillPaladin::describe(platform::TypeBuilder<CONSkillPaladin>& t) {
    t.base<CONSkill>()
        .field("_stunTime", &CONSkillPaladin::_stunTime)
        .field("_exploRange", &CONSkillPaladin::_exploRange)
        .field("_exploCenter", &CONSkillPaladin::_exploCenter)
        .field("_addAtkDmgRate", &CONSkillPaladin::_addAtkDmgRate)
        .field("_addAtckAddRate", &CONSkillPaladin::_addAtckAddRate)
        .field("_addAtkExploRange", &CONSkillPaladin::_addAtkExploRange)
        .routine("skill00", &CONSkillPaladin::skill00);
}

void CONSkillPaladin::Awake() {
    CONSkill::Awake();
    // Runs after the base Awake and reads the template fields, which must be filled by then.
    createHitData();
}

void CONSkillPaladin::createHitData() {
    _shData = std::make_shared<StunHitData>();
    _shData->_hitType = eHitType::Stun;
    _shData->_stunTime = _stunTime;
    _shData->_hitMaxCount = _hitMaxCount;
}

void CONSkillPaladin::OnEnable() {
    enableSkillKind();
}

eHitType CONSkillPaladin::getSkillType() const {
    return eHitType::StatUpDown;
}

void CONSkillPaladin::activeSkill(int idx, bool) {
    startSkillRoutine(idx);
}

void CONSkillPaladin::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    stepAndShoot(entry, e, "effect_hero_skillMagic");
}

platform::Routine CONSkillPaladin::skill00() {
    CONHero* hero = _myCONHero.get();
    if (!hero) co_return;
    _shData->_attackPower = skillPower(_attackRatePerSkillLv);
    strikeArea(hero->getCenter(), _shData, ePrefabs::Fx_Hammer, _exploCenter, _exploRange, 1.0f);
    skillDone();
    // The shake is a separate routine, so the skill does not wait for its end.
    StartCoroutine(Util::earthQuake(0.5f));
    co_return;
}
