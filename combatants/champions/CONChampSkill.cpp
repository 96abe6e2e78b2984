/*
 * Keeps a champion's skill state and runs its skills as coroutines that are started by name. Awake
 * links the component and its champion both ways, SetSkillData fills costs and arms from the
 * selected champion row, and OnEnable resets what belongs to one life. A routine raises its flag,
 * waits if the skill lasts, lowers the flag and calls skillDone, which clears the armed type and
 * starts the cool-down that Update counts off.
 */
#include "combatants/champions/CONChampSkill.h"

#include <algorithm>

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/MGChamp.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

using platform::Ref;
using platform::Routine;

namespace {

// A short row column reads as 0, so a limited skill whose entry is absent gets no arms instead of
// an out-of-range read.
int column(const std::vector<int>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace

void CONChampSkill::describe(platform::TypeBuilder<CONChampSkill>& t) {
    // The names must match what skillRoutineName builds. The routines are virtual, so these member
    // pointers run a derived class's override, such as its own skill00.
    t.field("_attackRatePerSkillLv", &CONChampSkill::_attackRatePerSkillLv)
        .field("_skillDetectRange", &CONChampSkill::_skillDetectRange)
        .field("_hitMaxCount", &CONChampSkill::_hitMaxCount)
        .routine("skill00", &CONChampSkill::skill00)
        .routine("skill01", &CONChampSkill::skill01)
        .routine("skill02", &CONChampSkill::skill02)
        .routine("skill03", &CONChampSkill::skill03);
}

void CONChampSkill::Awake() {
    CONChamp* champ = gameObject().GetComponentInParent<CONChamp>();
    if (champ) {
        _myCONChamp = champ;
        // The back link is how MGChamp::addChampDicList reaches SetSkillData; without it the
        // champion is registered but its skill data is never read there.
        champ->_myChampSkill = this;
    } else {
        spdlog::warn("{}: a champion skill without a champion on its object or above", gameObject().path());
    }
    _sb.clear();
}

void CONChampSkill::OnEnable() {
    _curSkillCoolDown = 0;
    _bSkillOn = _bInvincibleOn = _bSummonOn = false;
    _mySKillLv = 1;
    _selectedSkillType = eChampSkillType::PowerAttack;
}

// The count may end a little below zero: 0.01 s left and a frame of 0.016 s give -0.006. Readiness
// therefore has to be tested as <= 0, not == 0.
void CONChampSkill::Update() {
    if (_curSkillCoolDown > 0) _curSkillCoolDown -= platform::Time::deltaTime();
}

void CONChampSkill::OnDisable() {
    // The loop runs over a copy because freeInvincibleMark erases from invincibleMarks_, which
    // would invalidate the iteration.
    const std::vector<Ref<CONEntity>> marks = invincibleMarks_;
    for (const Ref<CONEntity>& mark : marks) freeInvincibleMark(mark);
}

void CONChampSkill::SetSkillData() {
    spdlog::debug("========= 챔피언 생성과 동시에 SetSkillData");
    // Cool time and cost are set before the row is looked up, so they hold even when no champion
    // row is selected.
    _skillCoolTime = 5;
    _skillCost = 5;
    const GDEChampWaveData* row = UserData::_selectChampData;
    if (!row) {
        spdlog::warn("{}: no champion row is selected; no skill has arms", gameObject().path());
        return;
    }
    _attackRate = static_cast<float>(column(row->ChampSkDt1(), 1));
    _invinLimitCnt = column(row->ChampSkDt2(), 2);
    _summonLimitCnt = column(row->ChampSkDt3(), 1);
    _cureLimitCnt = column(row->ChampSkDt4(), 2);
    spdlog::debug("========= _invinLimitCnt : {}", _invinLimitCnt);
}

void CONChampSkill::setSkillType(eChampSkillType type) {
    _selectedSkillType = type;
    spdlog::debug("========= _selectedSkillType : {}", EnumName(type));
}

void CONChampSkill::activeSkill(int idx) {
    spdlog::debug("  __ public virtual void activeSkill(int idx) :: {}", idx);
}

void CONChampSkill::EventToSkill(const platform::TrackEntry&, const platform::SkeletonEvent&) {}

void CONChampSkill::skillDone() {
    // Recorded before the type is cleared below, or the log would name every ended skill None.
    if (platform::EventLog::recording()) {
        const CONChamp* champ = _myCONChamp.get();
        platform::EventLog::record("champ", "{} end {}", champ ? champ->logName() : gameObject().name(),
                                   EnumName(_selectedSkillType));
    }
    _bSkillOn = false;
    _selectedSkillType = eChampSkillType::None;
    _curSkillCoolDown = _skillCoolTime;
}

bool CONChampSkill::ableToUseSkill() {
    return false;
}

eHitType CONChampSkill::getSkillType() const {
    return eHitType::None;
}

// The result refers to _sb and is overwritten by the next call. An idx of 2 gives "skill02"; only
// 0 to 3 have a registered routine.
const std::string& CONChampSkill::skillRoutineName(int idx) {
    _sb = fmt::format("skill0{}", idx);
    return _sb;
}

Routine CONChampSkill::skill00() {
    co_return;
}

Routine CONChampSkill::skill01() {
    CONChamp* champ = _myCONChamp.get();
    if (!champ) co_return;
    spdlog::debug("=====  무적 시작");
    MGSound::instance().PlayChampEff("Champ_invincible", 1.5f);
    _bInvincibleOn = true;
    // The local reference survives the wait in the coroutine's frame, so the mark freed afterwards
    // is the one this cast created, whatever _tempEff holds by then.
    const Ref<CONEntity> mark = Global::playParticle(ePrefabs::Fx_BossInvincible, champ->getCenter());
    _tempEff = mark;
    if (mark) invincibleMarks_.push_back(mark);
    co_await platform::Seconds{5};
    _bInvincibleOn = false;
    freeInvincibleMark(mark);
    spdlog::debug("무적 종료 =====");
    skillDone();
}

// Takes the mark off the list before switching it off, so whichever comes first, the routine's end
// or OnDisable, frees it and the other finds nothing to do.
void CONChampSkill::freeInvincibleMark(const Ref<CONEntity>& mark) {
    const auto listed = std::find(invincibleMarks_.begin(), invincibleMarks_.end(), mark);
    // A mark no longer listed was freed already and may serve someone else by now.
    if (listed == invincibleMarks_.end()) return;
    invincibleMarks_.erase(listed);
    if (CONEntity* effect = mark.get(); effect && effect->isActive()) effect->setActive(false);
}

Routine CONChampSkill::skill02() {
    CONChamp* champ = _myCONChamp.get();
    if (!champ) co_return;
    spdlog::debug("===== 소환 부스터 시작");
    MGSound::instance().PlayChampEff("Champ_Summon", 1.5f);
    _bSummonOn = true;
    _tempEff = Global::playParticle(ePrefabs::Fx_BossSummon, champ->getCenter());
    co_await platform::Seconds{3};
    _bSummonOn = false;
    spdlog::debug("소환 부스터 종료 =====");
    skillDone();
}

// The cure has no wait and raises no flag: it heals and ends in one go. The fraction 0.2 means 200
// HP for a champion with 1000, and a missing champion manager skips the healing but still ends the
// skill.
Routine CONChampSkill::skill03() {
    CONChamp* champ = _myCONChamp.get();
    if (!champ) co_return;
    spdlog::debug("===== 힐 시전");
    MGSound::instance().PlayChampEff("Champ_Heal", 1.5f);
    Global::playParticle(ePrefabs::Fx_BossCure, champ->getCenter());
    if (MGGame* root = GameSceneClass::_gMGGame.get(); root && root->_gChampManager)
        root->_gChampManager->healAllChamp(champ->_myTeam, 0.2f);
    skillDone();
}
