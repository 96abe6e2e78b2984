/*
 * Turns the skeleton's animation events into the steps of a champion's cast. The end of the ready
 * animation moves the champion to the status of the armed skill, the shoot event starts that
 * skill's routine and sound, and the end of the skill animation moves it to SkillOut. The
 * champion's status is the state that links these steps, while the routine itself ends through
 * skillDone. The power attack is defined here; the other three routines come from CONChampSkill.
 */
#include "combatants/champions/CONSkillCommonChamp.h"

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGPool.h"
#include "battle/shots/CONWAatk.h"
#include "combatants/champions/CONChamp.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/sound/MGSound.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/Transform.h"

using Status = eCharacterStatus;

namespace {

// The routine index of a skill status; -1 for any other status.
int skillIndex(Status status) {
    switch (status) {
        case Status::Skill:
            return 0;
        case Status::Invincible:
            return 1;
        case Status::Summon:
            return 2;
        case Status::Cure:
            return 3;
        default:
            return -1;
    }
}

// The skill status of an armed type. None is a power attack: a cast ordered in the last moments
// of an earlier invincibility or boost finds the type cleared by that skill's end, and without a
// status the champion would stay in SkillReady for good.
Status statusOf(eChampSkillType type) {
    switch (type) {
        case eChampSkillType::Invincible:
            return Status::Invincible;
        case eChampSkillType::Summon:
            return Status::Summon;
        case eChampSkillType::Cure:
            return Status::Cure;
        default:
            return Status::Skill;
    }
}

// Indexed by skillIndex, so the order must stay that of the routines: power attack, invincibility,
// summon, cure.
constexpr const char* kShootSounds[] = {"Champ_Attack", "Champ_invincible", "Champ_Summon", "Champ_Heal"};

}  // namespace

void CONSkillCommonChamp::describe(platform::TypeBuilder<CONSkillCommonChamp>& t) {
    t.base<CONChampSkill>()
        .field("_exploCenter", &CONSkillCommonChamp::_exploCenter)
        .field("_exploRange", &CONSkillCommonChamp::_exploRange)
        .field("_invincibleTime", &CONSkillCommonChamp::_invincibleTime)
        .field("_summonTime", &CONSkillCommonChamp::_summonTime)
        .field("_healRange", &CONSkillCommonChamp::_healRange)
        .field("_healRate", &CONSkillCommonChamp::_healRate)
        .field("_healRatePerLv", &CONSkillCommonChamp::_healRatePerLv);
}

// The base Awake runs first to make the champion link. _hitMaxCount is copied into the record
// once, so changing the field later does not reach power attacks.
void CONSkillCommonChamp::Awake() {
    CONChampSkill::Awake();
    _bhData = std::make_shared<BaseHitData>();
    _bhData->_hitType = eHitType::Normal;
    _bhData->_hitMaxCount = _hitMaxCount;
}

void CONSkillCommonChamp::OnEnable() {
    CONChampSkill::OnEnable();
    // The champion searches with its own copy of the range, which is renewed at each enable and
    // needs the link made in Awake.
    if (CONChamp* champ = _myCONChamp.get()) champ->_mySkillDetectRange = _skillDetectRange;
}

eHitType CONSkillCommonChamp::getSkillType() const {
    return eHitType::Normal;
}

void CONSkillCommonChamp::activeSkill(int idx) {
    StartCoroutine(std::string_view(skillRoutineName(idx)));
}

void CONSkillCommonChamp::EventToSkill(const platform::TrackEntry&, const platform::SkeletonEvent& e) {
    CONChamp* champ = _myCONChamp.get();
    if (!champ) return;
    const Status status = champ->getStatus();
    // The routine is chosen by status, not by _selectedSkillType, because the end of an
    // overlapping skill can clear the type in the middle of a cast.
    const int index = skillIndex(status);
    if (e.name == "AniEnd_SkillReady" && status == Status::SkillReady) {
        spdlog::debug("=== doSkill === : {}", EnumName(_selectedSkillType));
        champ->setStatus(statusOf(_selectedSkillType));
    } else if (e.name == "Skill_Shoot" && index >= 0 && !champ->_bSkillShot) {
        activeSkill(index);
        // Raised so that a further shoot event of the same cast cannot start the routine again.
        champ->_bSkillShot = true;
        MGSound::instance().PlayChampEff(kShootSounds[index], 1.0f);
    } else if (e.name == "AniEnd_Skill" && index >= 0) {
        champ->setStatus(Status::SkillOut);
    }
}

platform::Routine CONSkillCommonChamp::skill00() {
    CONChamp* champ = _myCONChamp.get();
    if (!champ) co_return;
    // Both rates are percentages: a skill damage of 150 and a per-level rate of 10 give 1.5 + 0.1
    // = 1.6, so an attack power of 200 becomes 320. The record's second power is set to 0.
    const float factor = champ->getSkillDamage() * 0.01f + _attackRatePerSkillLv * 0.01f;
    _bhData->_attackPower = {champ->getAttackPower()._pPower * factor, 0.0f};
    const platform::Vector3 centre = champ->_skillTargetPos;
    if (CONWAatk* area = champ->takeBaseArea(centre))
        area->shootWide(centre, champ->_myTeam, _bhData, ePrefabs::None, {0, 0}, {10, 10});
    // The slash effect appears at the champion's own position, not at the centre of the area.
    if (MGPool* pool = GameSceneClass::_gMGPool.get())
        pool->createObj(ePrefabs::Fx_CrossSlashHit, champ->transform().position());
    // Reached even if no area or pool was at hand, so the cast still ends and the cool-down
    // starts.
    skillDone();
}
