/*
 * Adds a skill, an add-attack and shared shooting steps to the common character. The hero and its
 * CONSkill are linked both ways; the skill's values come from the Skill table on the first update
 * and are combined with item values when read. ableToUseSkill decides whether a cast may start,
 * activeSkill enters SkillReady, and skeleton events are passed on to the skill component. The
 * helpers in the second half find aim points, take projectiles from the pool and prepare hit
 * records, so that a hero kind can combine them.
 */
#include "combatants/heroes/CONHero.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/hits/BaseHitData.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/shots/CONProjectile.h"
#include "battle/shots/CONWAatk.h"
#include "combatants/heroes/MGHero.h"
#include "combatants/skills/CONSkill.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDESkillData.h"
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
        // A skill on the hero's own object wins over one on a child.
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

// The row is looked up by the enum name of the kind, so the table's keys must match those names.
// Without a row the component's present values stay.
void CONHero::SetSkillData() {
    CONSkill* mySkill = skill();
    if (!mySkill) return;
    const GDESkillData* row = DBLoader::GetSkillData(EnumName(_myKind));
    if (!row) {
        warnNoSkillRow(_myKind);
        return;
    }
    mySkill->_skillCoolTime = row->CoolTime();
    mySkill->_skillCost = row->Cost();
    mySkill->_attackRate = row->Damage();
}

// Warns once per hero, then returns null quietly, so callers can ask every frame but must handle
// null.
CONSkill* CONHero::skill() const {
    CONSkill* mySkill = _myCONSkill.get();
    if (!mySkill && !warnedNoSkill_) {
        warnedNoSkill_ = true;
        spdlog::warn("{} has no skill component: its skill cannot be cast", logName());
    }
    return mySkill;
}

// Null both without a target and for a target that is not a CONCharacter.
CONCharacter* CONHero::getSkillTargetChar() const {
    return dynamic_cast<CONCharacter*>(_mySkillTarget.get());
}

// Item values shorten the cool time: 8 s with an item value of 1.5 gives 6.5 s. The skill cost
// below is lowered the same way, while skill damage is raised.
float CONHero::getSkillCoolTime() const {
    const CONSkill* mySkill = skill();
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

// The base finds nothing, so ableToUseSkill refuses for a kind that does not override this.
void CONHero::findSkillTarget() {
    _mySkillTarget = nullptr;
}

bool CONHero::bAbleToAddAttack() {
    return true;
}

// Entry 1 of the saved skill levels belongs to the add-attack. A hero without saved data, or with
// fewer than two entries, counts as level 1.
float CONHero::getAddAttackLevel() const {
    const HeroData* saved = UserData::_myHeroData.Find(_myKind);
    return saved && saved->_skillLv.size() > 1 ? static_cast<float>(saved->_skillLv[1]) : 1.0f;
}

// Rates are percentages and the second one grows with the level: 120 and 10 at level 3 give 1.2 +
// 0.3 = 1.5, so powers of 200 and 40 become 300 and 60.
sAttackPower CONHero::getAddAttackPower(float damageRate, float ratePerSkillLv) const {
    const float factor = damageRate * 0.01f + ratePerSkillLv * 0.01f * getAddAttackLevel();
    const sAttackPower power = getAttackPower();
    return {power._pPower * factor, power._mPower * factor};
}

// Index 0 is the only one that starts a cast; others are ignored.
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
    if (game && game->_gHeroManager && game->_gHeroManager->isSkillReadyHero(_myTeam)) return false;
    if (!(GamePlayData::_wpDic[_myTeam] >= getSkillWp())) return false;
    // This search changes the stored target, even if the cool-down then refuses the cast. It comes
    // after the status, team and WP tests, so a hero that fails those does not search.
    findSkillTarget();
    if (!_mySkillTarget) return false;
    return mySkill->_curSkillCoolDown <= 0;
}

eHitType CONHero::getDoingSkillType() const {
    // Reads the link directly, not through skill(), so asking about a hero without a skill logs no
    // warning.
    const CONSkill* mySkill = _myCONSkill.get();
    return mySkill && _myStatus == eCharacterStatus::Skill ? mySkill->getSkillType() : eHitType::None;
}

void CONHero::Event(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    // The character handles the event first, so the skill sees the status that this leaves behind.
    CONCharacter::Event(entry, e);
    if (CONSkill* mySkill = _myCONSkill.get()) mySkill->EventToSkill(entry, e);
}

// With _atkTwoCount at 3, an _atkCount of 2 leads to DelayAfter and 3 leads to AttackAdd, provided
// the kind allows it. The count is not reset here.
void CONHero::afterAttack() {
    const CONSkill* mySkill = skill();
    if (mySkill && _atkCount >= mySkill->_atkTwoCount && bAbleToAddAttack()) {
        setStatus(eCharacterStatus::AttackAdd);
    } else {
        setStatus(eCharacterStatus::DelayAfter);
    }
}

// ---- steps the hero kinds share ----

void CONHero::warnOtherSkill() {
    // The flag is only set here, so a caller that wants a single warning must test it first.
    warnedOtherSkill_ = true;
    spdlog::warn(
        "{}: its skill component is not of the kind's skill class; its skill and add-attack do nothing",
        logName());
}

// Pooled objects are reused, so a pointer alone does not prove identity; the id stored with the
// target must still match.
bool CONHero::isSameLiveEntity(const CONEntity* entity, int id) {
    return entity && entity->gameObject().activeInHierarchy() && entity->_myId == id;
}

// Without a target the id becomes 0 but the last aim point is kept.
void CONHero::setSkillTarget(CONEntity* target, const platform::Vector3& aim) {
    _mySkillTarget = target;
    _mySkillTargetId = target ? target->_myId : 0;
    if (target) _skillTargetPos = aim;
}

// Aims at the target's centre. The old target is dropped before the managers are looked up, so a
// missing manager leaves no stale target.
CONEntity* CONHero::findNearestSkillTarget() {
    _mySkillTarget = nullptr;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gTeamManager) return nullptr;
    CONEntity* target = game->_gTeamManager->findSingleTargetNear(_myOppoTeam, _mySkillDetectRange,
                                                                  transform().position(), _attackType);
    setSkillTarget(target, target ? target->getCenter() : platform::Vector3{});
    return target;
}

void CONHero::findSkillTargetHalfwayToBase() {
    // findNearestSkillTarget overwrites the aim point with the target's centre. The old point is
    // put back below, so that it stands when there is no base to measure from.
    const platform::Vector3 kept = _skillTargetPos;
    CONEntity* target = findNearestSkillTarget();
    if (!target) return;
    _skillTargetPos = kept;
    const MGGame* game = GameSceneClass::_gMGGame.get();
    const CONEntity* base =
        game && game->_gStageManager ? game->_gStageManager->getBaseEntity(_myOppoTeam) : nullptr;
    if ((_myTeam != eTeam::Team1 && _myTeam != eTeam::Team2) || !base) return;
    const platform::Vector3 at = target->transform().position();
    // Only x is halved: a base at 20 and a target at 8 give 14, while y and z stay the target's.
    _skillTargetPos = {(base->transform().position().x + at.x) / 2, at.y, at.z};
}

void CONHero::meleeSwing(bool on, std::string_view sound, bool groundOnly) {
    CONCharacter::MeleeAttack(on);
    // Written after the base step so that the ground limit has the last word.
    if (groundOnly) _myTargetLv = eTargetLevel::GroundOnly;
    MGSound::instance().playEff(sound, 1, false);
}

// A hero without a shoot point fires from its own position.
platform::Vector3 CONHero::shootPoint(const platform::Ref<platform::Transform>& point) const {
    return point ? point->position() : transform().position();
}

// Null when there is no pool or the object made is not a projectile, so callers must check. The
// shooter is set here, before any shoot call.
CONProjectile* CONHero::takeShot(ePrefabs kind, const platform::Vector3& from) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return nullptr;
    auto* shot = dynamic_cast<CONProjectile*>(pool->createObj(kind, from));
    if (shot) shot->setShooter(*this);
    return shot;
}

CONProjectile* CONHero::fire(ePrefabs kind, const platform::Vector3& from, const platform::Vector3& aim,
                             const std::shared_ptr<BaseHitData>& record, ePrefabs effect) {
    CONProjectile* shot = takeShot(kind, from);
    if (shot) shot->shoot(aim, _myTeam, record, effect);
    return shot;
}

// Arrows fan out along x, one unit apart: three arrows at a target x of 5 aim at 5, 6 and 7. All
// of them share one hit record.
void CONHero::fireVolley(int count, const std::shared_ptr<BaseHitData>& record) {
    const platform::Vector3 from = shootPoint(_shootTsAtk);
    for (int i = 0; i < count; ++i) {
        fire(ePrefabs::NewburyArrow, from, {_targetPos.x + static_cast<float>(i), _targetPos.y, _targetPos.z},
             record, ePrefabs::None);
    }
}

// The attack counts as a success whether or not a shot was available, and an empty sound name
// plays nothing.
void CONHero::shootAtTarget(ePrefabs kind, const std::shared_ptr<BaseHitData>& record, ePrefabs effect,
                            std::string_view sound) {
    fire(kind, shootPoint(_shootTsAtk), _targetPos, record, effect);
    attackSuccess();
    if (!sound.empty()) MGSound::instance().playEff(sound, 1, false);
}

// The area is created at the very point it aims at, and shootPos hands that point back to the
// caller.
void CONHero::shootAtAimPoint(platform::Vector3& shootPos, const std::shared_ptr<BaseHitData>& record,
                              ePrefabs effect) {
    shootPos = _myTarget ? _myTarget->getCenter() : _targetPos;
    fire(ePrefabs::WideAreaAtk, shootPos, shootPos, record, effect);
    attackSuccess();
    MGSound::instance().playEff("effect_hero_attackRifle", 1, false);
}

void CONHero::throwGrenade(ePrefabs kind, const platform::Vector3& from,
                           const std::shared_ptr<BaseHitData>& record, float size) {
    if (CONProjectile* grenade = takeShot(kind, from))
        grenade->shootWide(_targetPos, _myTeam, record, ePrefabs::None, {0, 0}, {size, size});
}

void CONHero::throwAddAttackGrenade(ePrefabs kind, const platform::Vector3& from,
                                    const std::shared_ptr<BaseHitData>& record, float damageRate,
                                    float ratePerSkillLv, float size) {
    prepareAddAttack(*record, damageRate, ratePerSkillLv);
    // Set after prepareAddAttack so that it replaces whatever limit the copied record brought
    // along.
    record->_hitMaxCount = 1;
    throwGrenade(kind, from, record, size);
}

// Refreshes the attack power at the moment of the shot, so changes since the last attack count.
std::shared_ptr<BaseHitData> CONHero::currentRecord() {
    std::shared_ptr<BaseHitData> record = getHitData();
    record->_attackPower = getAttackPower();
    return record;
}

// The limit of one hit goes on the copy, so the hero's own record keeps its limit.
void CONHero::dupeForShot(BaseHitData& copy) {
    copy.dupeData(*currentRecord());
    copy._hitMaxCount = 1;
}

// Skips currentRecord because the plain attack power would be replaced by the add-attack's at
// once.
void CONHero::prepareAddAttack(BaseHitData& record, float damageRate, float ratePerSkillLv) {
    record.dupeData(*getHitData());
    record._attackPower = getAddAttackPower(damageRate, ratePerSkillLv);
}

// Only an x scale of exactly 1 means right; any other value counts as left.
bool CONHero::facesRight() const {
    return transform().localScale().x == 1.0f;
}

// The previous area is retired first, so one reference never stands for two. With the centre at x
// 10 and ahead at 3, the new area lies at 13 facing right and at 7 facing left. If the pool gives
// none, shootEn stays empty.
void CONHero::placeAddAttackArea(platform::Ref<CONEntity>& shootEn,
                                 const std::shared_ptr<BaseHitData>& record, float size, float ahead) {
    retireAddAttackArea(shootEn);
    const platform::Vector3 centre = getCenter();
    const float x = facesRight() ? centre.x + ahead : centre.x - ahead;
    CONProjectile* area = takeShot(ePrefabs::WideAreaAtk, {x, centre.y, transform().position().z});
    if (!area) return;
    area->shootWide(area->transform().position(), _myTeam, record, ePrefabs::None, {0, 0}, {size, size}, -1);
    shootEn = area;
}

void CONHero::retireAddAttackArea(platform::Ref<CONEntity>& shootEn) {
    // An area that used up its hits went back to the pool and may serve another shooter by now.
    auto* area = dynamic_cast<CONWAatk*>(shootEn.get());
    // Retires the area only if it is active, endless and still this hero's; the reference is
    // cleared in every case.
    if (area && area->isActive() && area->bInfinity && area->_myShooter == platform::Ref<CONEntity>(this))
        CONProjectile::retire(*area, "ended");
    shootEn = nullptr;
}

void CONHero::startPatrolRight() {
    _moveDir = eMoveDir::Right;
}
