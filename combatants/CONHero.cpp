/*
 * Gives a battlefield hero its skill and its add-attack. Awake links the hero and its CONSkill in
 * both directions, and the first update fills that component from the tables. A cast is checked by
 * ableToUseSkill and begun by activeSkill, after which animation events pass through Event to the
 * skill component. The getters combine the component's values with item bonuses at each call, so a
 * changed bonus counts at once. Without a skill component they return 0 and the hero cannot cast.
 */
#include "combatants/CONHero.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "combatants/CONSkill.h"
#include "combatants/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "platform/engine/TypeBuilder.h"

namespace {

// One warning per kind, however many of it the pool makes.
void warnNoSkillRow(ePrefabs kind) {
    static std::set<ePrefabs> warned;
    if (warned.insert(kind).second) {
        spdlog::warn("{} has no Skill row: its skill keeps the template's cool time, cost and damage",
                     EnumName(kind));
    }
}

}  // namespace

void CONHero::describe(platform::TypeBuilder<CONHero>& t) {
    t.base<CONCharacter>();
}

void CONHero::Awake() {
    CONCharacter::Awake();
    // The engine wakes a parent's components before its children's, so a skill on a child links
    // itself only after this hook; finding it here keeps the link whole from the first enable.
    if (!_myCONSkill) {
        // The hero's own object is searched before its children, so a skill found there wins.
        CONSkill* found = gameObject().GetComponent<CONSkill>();
        if (!found) found = gameObject().GetComponentInChildren<CONSkill>(true);
        if (found) {
            _myCONSkill = found;
            found->_myCONHero = this;
        }
    }
}

void CONHero::OnEnable() {
    CONCharacter::OnEnable();
    // Through the guard a dead hero would stay in Death and replay its death; Death lets go to Idle.
    if (_myStatus == eCharacterStatus::Death) setStatus(eCharacterStatus::Idle);
    setStatus(eCharacterStatus::None);
    NextState();
}

void CONHero::firstUpdate() {
    CONCharacter::firstUpdate();
    SetSkillData();
}

void CONHero::SetSkillData() {
    CONSkill* mySkill = skill();
    if (!mySkill) return;
    const GDESkillData* row = DBLoader::GetSkillData(EnumName(_myKind));
    if (!row) {
        warnNoSkillRow(_myKind);
        return;
    }
    // These overwrite the template's values, without item bonuses; the getters below add those.
    mySkill->_skillCoolTime = row->CoolTime();
    mySkill->_skillCost = row->Cost();
    mySkill->_attackRate = row->Damage();
}

CONSkill* CONHero::skill() const {
    CONSkill* mySkill = _myCONSkill.get();
    if (!mySkill && !warnedNoSkill_) {
        warnedNoSkill_ = true;
        spdlog::warn("{} has no skill component: its skill cannot be cast", logName());
    }
    return mySkill;
}

CONCharacter* CONHero::getSkillTargetChar() const {
    return dynamic_cast<CONCharacter*>(_mySkillTarget.get());
}

float CONHero::getSkillCoolTime() const {
    const CONSkill* mySkill = skill();
    // A cool time of 10 with an item bonus of 1.5 gives 8.5.
    return mySkill ? mySkill->_skillCoolTime - _myCharDt.getItemCoolTime() : 0.0f;
}

float CONHero::getSkillWp() const {
    const CONSkill* mySkill = skill();
    return mySkill ? mySkill->_skillCost - _myCharDt.getItemSkillCost() : 0.0f;
}

float CONHero::getSkillDamage() const {
    const CONSkill* mySkill = skill();
    return mySkill ? mySkill->_attackRate + _myCharDt.getItemSkillDamage() : 0.0f;
}

void CONHero::findSkillTarget() {
    // With no target ableToUseSkill returns false, so a kind must override this before it can
    // cast.
    _mySkillTarget = nullptr;
}

bool CONHero::bAbleToAddAttack() {
    return true;
}

sAttackPower CONHero::getAddAttackPower(float damageRate, float ratePerSkillLv) const {
    const HeroData* saved = UserData::_myHeroData.Find(_myKind);
    // The second skill level needs a list of at least two entries; a shorter one counts as level
    // 1, like a missing record.
    const float level = saved && saved->_skillLv.size() > 1 ? static_cast<float>(saved->_skillLv[1]) : 1.0f;
    // A damage rate of 150, a rate per level of 10 and level 3 give 1.5 + 0.3 = 1.8, so a power of
    // 200 becomes 360.
    const float factor = damageRate * 0.01f + ratePerSkillLv * 0.01f * level;
    const sAttackPower power = getAttackPower();
    return {power._pPower * factor, power._mPower * factor};
}

void CONHero::activeSkill(int idx) {
    if (idx == 0) setStatus(eCharacterStatus::SkillReady);
}

bool CONHero::ableToUseSkill() {
    CONSkill* mySkill = skill();
    if (!mySkill) return false;
    switch (_myStatus) {
        case eCharacterStatus::Death:
        case eCharacterStatus::SkillReady:
        case eCharacterStatus::Skill:
        case eCharacterStatus::Damage:
        case eCharacterStatus::Stun:
        case eCharacterStatus::Catch:
        case eCharacterStatus::SkillOut:
            return false;
        default:
            break;
    }
    const MGGame* game = GameSceneClass::_gMGGame.get();
    // Without a battle or a hero manager this test is skipped and does not block the cast.
    if (game && game->_gHeroManager && game->_gHeroManager->isSkillReadyHero(_myTeam)) return false;
    // Having exactly the cost is enough: a cost of 30 less an item bonus of 5 passes with 25 WP.
    if (!(GamePlayData::_wpDic[_myTeam] >= getSkillWp())) return false;
    // This replaces _mySkillTarget, so the call is more than a query: when the cool-down test then
    // returns false, the new target stays set.
    findSkillTarget();
    if (!_mySkillTarget) return false;
    return mySkill->_curSkillCoolDown <= 0;
}

eHitType CONHero::getDoingSkillType() const {
    // Reads the link directly and not through skill(), so asking for the type never logs a missing
    // component.
    const CONSkill* mySkill = _myCONSkill.get();
    return mySkill && _myStatus == eCharacterStatus::Skill ? mySkill->getSkillType() : eHitType::None;
}

void CONHero::Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    CONCharacter::Event(entry, e);
    // The character goes first, so the skill step sees any status the character's handling has
    // just set.
    if (CONSkill* mySkill = _myCONSkill.get()) mySkill->EventToSkill(entry, e);
}

void CONHero::afterAttack() {
    const CONSkill* mySkill = skill();
    // With _atkTwoCount at 3, counts below 3 lead to DelayAfter, and 3 or more to AttackAdd if
    // bAbleToAddAttack agrees. The count is not reset here, and a hero without a skill component
    // takes DelayAfter.
    if (mySkill && _atkCount >= mySkill->_atkTwoCount && bAbleToAddAttack()) {
        setStatus(eCharacterStatus::AttackAdd);
    } else {
        setStatus(eCharacterStatus::DelayAfter);
    }
}
