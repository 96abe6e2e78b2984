/*
 * Runs the enemy champion: its HP and power, the blows it takes, and the skills it arms. Each
 * finished attack goes through afterAttack, which counts towards four skill types and may arm one
 * on the skill component. ableToUseSkill later checks and disarms it, and doSkill then starts the
 * cast by setting SkillReady. Blows come in through beHit, and both beHit and death lead to
 * sendDefeat, which a flag limits to one run per enable. The current HP is published to
 * GamePlayData on each update.
 */
#include "combatants/champions/CONChamp.h"

#include <climits>

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/hits/DotHitData.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/shots/CONWAatk.h"
#include "combatants/champions/CONChampSkill.h"
#include "combatants/champions/MGChamp.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

using Status = eCharacterStatus;

namespace {

// A column the row does not have reads as the fallback, which keeps its skill from arming.
int column(const std::vector<int>& list, std::size_t index, int fallback) {
    // Callers pick the fallback to suit their comparison: INT_MAX for an attack count that has to
    // be reached, -1 for an HP ceiling or roll limit that values from 0 up exceed.
    return index < list.size() ? list[index] : fallback;
}

MGGame* game() {
    return GameSceneClass::_gMGGame.get();
}

bool preparesOrCasts(Status status) {
    return status == Status::SkillReady || status == Status::Skill || status == Status::Invincible ||
           status == Status::Summon || status == Status::Cure;
}

// An invincible champion takes the blow with no power. The record stays as its maker left it, for
// the maker's other victims; a damage over time, whose ticks its runner reads from the record,
// starts from a powerless copy.
std::shared_ptr<BaseHitData> effectRecord(const std::shared_ptr<BaseHitData>& hit, bool invincible) {
    // Other hit types are passed on unchanged, because beHit has already put zero power into the
    // damage itself.
    if (!invincible || hit->_hitType != eHitType::Dot) return hit;
    const auto* dot = dynamic_cast<const DotHitData*>(hit.get());
    if (!dot) return hit;
    auto powerless = std::make_shared<DotHitData>(*dot);
    powerless->_attackPower = sAttackPower::zero();
    return powerless;
}

}  // namespace

void CONChamp::describe(platform::TypeBuilder<CONChamp>& t) {
    t.base<CONCharacter>();
}

void CONChamp::Awake() {
    CONCharacter::Awake();
    // The engine wakes a parent's components before its children's, so a skill on a child links
    // itself only after this hook; finding it here keeps the link whole from the first enable.
    if (!_myChampSkill) {
        // The champion's own object is tried before its children, and the link is set in both
        // directions because each side uses the other.
        CONChampSkill* found = gameObject().GetComponent<CONChampSkill>();
        if (!found) found = gameObject().GetComponentInChildren<CONChampSkill>(true);
        if (found) {
            _myChampSkill = found;
            found->_myCONChamp = this;
        } else {
            spdlog::warn("{}: a champion without a skill component; it never arms a skill",
                         gameObject().path());
        }
    }
    clearTarget();
}

void CONChamp::OnEnable() {
    CONCharacter::OnEnable();
    setStatus(Status::Idle);
    _bSendDefeat = false;
    // Counts and the defeat flag start over on each enable, so a champion that is switched on
    // again carries nothing over from its last fight.
    _powerAtkCnt = _summonAtkCnt = _invinAtkCnt = _cureAtkCnt = 0;
    NextState();
}

void CONChamp::firstUpdate() {
    CONCharacter::firstUpdate();
    // Set after the base's first update, so the champion's full HP stands over any value the base
    // left there.
    _myCurHP = GamePlayData::_bossMaxHp;
    refreshPower();
}

void CONChamp::Update() {
    firstUpdateOnce();
    GamePlayData::_bossCurHp = _myCurHP;
}

bool CONChamp::refreshPower() {
    const GDEChampWaveData* row = UserData::_selectChampData;
    if (!row) return false;
    // Writes into the existing record, so holders of that shared pointer see the new power. A row
    // attack of 100 with an item bonus of 0.2 gives 120.
    _hitData->_attackPower = {row->ChampAtk() * (1.0f + _myCharDt._myItemStat._itemAttackDamage), 0.0f};
    return true;
}

sAttackPower CONChamp::getAttackPower() const {
    spdlog::debug("===== 시트에서 얻어온 챔피언 공격력 : {}", _hitData->_attackPower._pPower);
    // Returns the power as last refreshed. Only firstUpdate and getHitData call refreshPower.
    return _hitData->_attackPower;
}

std::shared_ptr<BaseHitData> CONChamp::getHitData() {
    // Without a champion row the sheet's power stands in.
    if (!refreshPower()) return CONCharacter::getHitData();
    return _hitData;
}

bool CONChamp::beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit) {
    if (!hit) return false;
    // Refused blows return before any damage, effect or attackSuccess call. A Catch hit gets
    // through even during a skill.
    if (hit->_hitType != eHitType::Catch && preparesOrCasts(_myStatus)) return false;
    const CONChampSkill* skill = _myChampSkill.get();
    const bool invincible = skill && skill->_bInvincibleOn;
    // Invincibility does not refuse the blow: it runs on with zero power, and the attacker is
    // still told of a success.
    const sAttackPower power = invincible ? sAttackPower::zero() : hit->_attackPower;
    const float before = _myCurHP;
    const bool died = getDamage(power._pPower, power._mPower);
    if (platform::EventLog::recording())
        platform::EventLog::record("hit", "{}>{} {} {} {} {}>{}", attacker ? attacker->logName() : "-",
                                   logName(), power._pPower, power._mPower, EnumName(hit->_hitType), before,
                                   _myCurHP);
    if (died) {
        setStatus(Status::Death);
        if (_myCurHP <= 0) sendDefeat();
    }
    if (hit->_hitType != eHitType::None && _myCC) _myCC->addBD(effectRecord(hit, invincible));
    if (attacker) attacker->attackSuccess();
    return died;
}

void CONChamp::death() {
    CONCharacter::death();
    // beHit may already have reported the same fall; the flag in sendDefeat makes the second
    // report harmless.
    if (_myCurHP <= 0) sendDefeat();
}

void CONChamp::sendDefeat() {
    if (_bSendDefeat) return;
    // Raised before the calls below, since taking down Team2 can lead back here through the
    // champion's own death.
    _bSendDefeat = true;
    if (MGGame* root = game()) {
        if (root->_gStageManager) root->_gStageManager->defeatMessage(eTeam::Team2);
        if (root->_gTeamManager) root->_gTeamManager->killDefeatedTeam(eTeam::Team2);
    }
}

void CONChamp::heal(float fraction) {
    const float before = _myCurHP;
    const float maxHp = GamePlayData::_bossMaxHp;
    _myCurHP += maxHp * fraction;
    // With a maximum of 5000 and 4800 left, a fraction of 0.1 gives 5300, which is cut to 5000.
    if (_myCurHP > maxHp) _myCurHP = maxHp;
    spdlog::debug("힐량 : {}", _myCurHP - before);
    if (platform::EventLog::recording())
        platform::EventLog::record("heal", "-->{} {}>{}", logName(), before, _myCurHP);
}

void CONChamp::Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& event) {
    CONCharacter::Event(entry, event);
    if (CONChampSkill* skill = _myChampSkill.get()) skill->EventToSkill(entry, event);
}

bool CONChamp::rollArm(int hpPercent, const std::vector<int>& columns, int& counter, int& armsLeft) {
    // Attacks made above the HP ceiling are not counted, but the count so far is kept. With a
    // first column of 50, the skill qualifies at 50 percent HP and below.
    if (!(column(columns, 0, -1) >= hpPercent && armsLeft > 0)) return false;
    if (++counter < LIMIT_DEFENSE_CNT) return false;
    // Cleared before the roll, so a failed roll costs another full round of qualifying attacks.
    // armsLeft drops only when the roll succeeds.
    counter = 0;
    const int roll = platform::Random::Range(0, 100);
    // A roll equal to the column still arms: with 30, a roll of 30 passes and 31 fails.
    if (roll > column(columns, 1, -1)) return false;
    --armsLeft;
    return true;
}

void CONChamp::afterAttack() {
    setStatus(Status::DelayAfter);
    CONChampSkill* skill = _myChampSkill.get();
    const GDEChampWaveData* row = UserData::_selectChampData;
    // While a skill waits to be cast nothing is counted, so all four counters stand still until
    // ableToUseSkill disarms it.
    if (!skill || !row || skill->_bSkillOn) return;
    const int powerEvery = column(row->ChampSkDt1(), 0, INT_MAX);
    spdlog::debug("어택수 :{}, 시트어택:{}", _powerAtkCnt, powerEvery);
    bool armed = false;
    // One attack can arm more than once. The last call decides the type, in the order power,
    // summon, invincible, cure, while the earlier ones have still spent their counts and limits.
    const auto arm = [&](eChampSkillType type) {
        skill->setSkillType(type);
        skill->_bSkillOn = true;
        armed = true;
    };
    if (++_powerAtkCnt >= powerEvery) {
        _powerAtkCnt = 0;
        arm(eChampSkillType::PowerAttack);
    }
    // The count goes up before the limit is tested, so it keeps rising when no summons are left.
    if (++_summonAtkCnt >= column(row->ChampSkDt3(), 0, INT_MAX) && skill->_summonLimitCnt > 0) {
        _summonAtkCnt = 0;
        --skill->_summonLimitCnt;
        arm(eChampSkillType::Summon);
    }
    const float maxHp = GamePlayData::_bossMaxHp;
    // 333 of 1000 HP gives 33.3, which becomes 33 below. A maximum of 0 reads as 0 percent instead
    // of dividing by zero.
    const float rate = maxHp > 0 ? _myCurHP / maxHp * 100.0f : 0.0f;
    // Truncated toward zero; a rate past the int range cannot come from a capped heal.
    const int hpPercent = rate >= 0 && rate < 1e6f ? static_cast<int>(rate) : 0;
    if (rollArm(hpPercent, row->ChampSkDt2(), _invinAtkCnt, skill->_invinLimitCnt))
        arm(eChampSkillType::Invincible);
    if (rollArm(hpPercent, row->ChampSkDt4(), _cureAtkCnt, skill->_cureLimitCnt)) arm(eChampSkillType::Cure);
    if (armed && platform::EventLog::recording())
        platform::EventLog::record("champ", "{} arm {}", logName(), EnumName(skill->_selectedSkillType));
}

void CONChamp::findSkillTarget() {
    // With no target, ableToUseSkill returns false, so a kind has to override this to be able to
    // cast.
    _mySkillTarget = nullptr;
}

void CONChamp::findNearSkillTarget() {
    MGGame* root = game();
    CONEntity* found = root && root->_gTeamManager
                           ? root->_gTeamManager->findSingleTargetNear(_myOppoTeam, _mySkillDetectRange,
                                                                       transform().position(), _attackType)
                           : nullptr;
    _mySkillTarget = found;
    // When nothing is found the position keeps its last value; check _mySkillTarget before using
    // it.
    if (found) _skillTargetPos = found->getCenter();
}

void CONChamp::meleeOnBases(bool on) {
    // The box polls as soon as it is on, so the level is set first.
    _myTargetLv = eTargetLevel::BaseOnly;
    CONCharacter::MeleeAttack(on);
    MGSound::instance().playEff("effect_wood1", 1.0f, false);
}

CONWAatk* CONChamp::takeBaseArea(const platform::Vector3& at) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    auto* area = pool ? dynamic_cast<CONWAatk*>(pool->createObj(ePrefabs::WideAreaAtk, at)) : nullptr;
    if (!area) {
        spdlog::warn("{}: no WideAreaAtk from the pool; the blow is lost", logName());
        return nullptr;
    }
    area->_myTargetLv = eTargetLevel::BaseOnly;
    area->setShooter(*this);
    return area;
}

void CONChamp::doSkill() {
    spdlog::debug("========= doSkill : eCharacterStatus.SkillReady");
    setStatus(Status::SkillReady);
    if (platform::EventLog::recording() && _myChampSkill)
        platform::EventLog::record("champ", "{} cast {}", logName(),
                                   EnumName(_myChampSkill->_selectedSkillType));
}

CONCharacter* CONChamp::getSkillTargetChar() const {
    // Null both without a target and for a target that is an entity but not a CONCharacter.
    return dynamic_cast<CONCharacter*>(_mySkillTarget.get());
}

float CONChamp::getSkillWp() const {
    const CONChampSkill* skill = _myChampSkill.get();
    return skill ? skill->_skillCost : 0.0f;
}

float CONChamp::getSkillDamage() const {
    const CONChampSkill* skill = _myChampSkill.get();
    return skill ? skill->_attackRate : 0.0f;
}

bool CONChamp::ableToUseSkill() {
    CONChampSkill* skill = _myChampSkill.get();
    if (!skill) return false;
    switch (_myStatus) {
        case Status::Death:
        case Status::SkillReady:
        case Status::Skill:
        case Status::Invincible:
        case Status::Summon:
        case Status::Cure:
        case Status::Damage:
        case Status::Stun:
        case Status::Catch:
        case Status::SkillOut:
            return false;
        default:
            break;
    }
    const MGGame* root = game();
    if (root && root->_gChampManager && root->_gChampManager->isSkillReadyChamp(eTeam::Team2)) return false;
    if (!(GamePlayData::_wpDic[_myTeam] >= skill->_skillCost)) return false;
    // Called through the virtual method, so the kind's own search runs. The target is renewed even
    // when the cool-down or arming check below then fails.
    findSkillTarget();
    if (!_mySkillTarget) return false;
    if (skill->_curSkillCoolDown > 0 || !skill->_bSkillOn) return false;
    spdlog::debug("===== 현재 발동된 스킬 : {}", EnumName(skill->_selectedSkillType));
    // A true answer uses up the armed skill, so ask once per cast: a second call returns false
    // until another attack arms one.
    skill->_bSkillOn = false;
    return true;
}
