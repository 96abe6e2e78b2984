/*
 * Runs a battle character from being enabled to its death as a status machine made of coroutines.
 * setStatus changes _myStatus if the table in accepts allows it; the running routine notices on
 * its next step, leaves its loop and calls NextState, which starts the routine named after the new
 * status. Animation events drive the swings, collisions reach the victim through OnCustomCollision
 * and may end in death, and a search routine and a watching routine keep the target that the
 * status routines read. Objects are reused, so enabling resets the stats and boxes.
 */
#include "battle/actors/CONCharacter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <spdlog/spdlog.h>

#include "battle/actors/CONHpGauge.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/UCCollider2D.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/MGRes.h"
#include "core/saved/UserData.h"
#include "core/saved/UserSkinData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDESkinShopData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Waits.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sched/Scheduler.h"

using platform::Color;
using platform::NextFrame;
using platform::Routine;
using Status = eCharacterStatus;

namespace {

// A kind without its growth row shows its bar at its feet and has no summon cool-down; one
// warning per kind, however many of it the pool makes.
void warnNoGrowthRow(ePrefabs kind) {
    static std::set<ePrefabs> warned;
    if (warned.insert(kind).second) {
        spdlog::warn("{} has no CharacterGrowth row: HP bar height 0, summon cool 0", EnumName(kind));
    }
}

Color tintOf(eHitColor colour) {
    switch (colour) {
        case eHitColor::Red:
            return Environments::_colorRed;
        case eHitColor::Blue:
            return Environments::_colorIceBlue;
        case eHitColor::Purple:
            return Environments::_colorPurple;
        case eHitColor::Yellow:
            return {1.0f, 0.92f, 0.016f, 1.0f};
        default:
            // White leaves the skeleton untinted, which is what cleanUpOnDisable counts on when it
            // passes None.
            return Color::white();
    }
}

// A resistance that would make the damage quotient infinite or negative counts as 0; one warning
// per kind.
float usableResistance(ePrefabs kind, float resistance) {
    // The damage factor is f / (f + resistance). With 100 for _attackFloat, a resistance of -50
    // doubles the damage and is let through, while -100 would divide by zero and gives 0 here.
    if (Environments::_attackFloat + resistance > 0) return resistance;
    static std::set<ePrefabs> warned;
    if (warned.insert(kind).second) {
        spdlog::warn("{} has a resistance of {} or less: it counts as 0", EnumName(kind),
                     -Environments::_attackFloat);
    }
    return 0;
}

// Decides which requests the current status lets through; a status not listed takes any. Some rows
// refuse even a death: one requested during Skill, Damage or Catch is dropped, and the character
// dies when a later routine calls checkDeath. When adding a status, check that it still has a way
// out.
bool accepts(Status from, Status to) {
    switch (from) {
        // Only Idle leads out of Death, so a late hit or timer cannot set a dying character
        // walking or fighting again.
        case Status::Death:
            return to == Status::Idle;
        case Status::SkillReady:
            return to == Status::Skill || to == Status::Invincible || to == Status::Summon ||
                   to == Status::Cure || to == Status::Catch;
        case Status::Skill:
        case Status::Invincible:
        case Status::Summon:
        case Status::Cure:
            return to == Status::Catch || to == Status::SkillOut;
        case Status::Damage:
            return to == Status::DamageOut || to == Status::Idle;
        // Refusing only Move keeps the walk that pause requests at its end from cutting a stun
        // short, while a death still gets through.
        case Status::Stun:
            return to != Status::Move;
        case Status::Catch:
            return to == Status::CatchOut;
        default:
            return true;
    }
}

// Statuses that last until something else ends them repeat their animation; the others, such as
// the attacks and deaths, play it once.
bool loops(Status status) {
    switch (status) {
        case Status::None:
        case Status::Idle:
        case Status::Move:
        case Status::Delay:
        case Status::Victory:
        case Status::Stun:
        case Status::DelayAfter:
        case Status::Catch:
        case Status::Wait:
            return true;
        default:
            return false;
    }
}

// The names found here also form the routine names in NextState, so they must match the ones
// registered in describe. A number without a name gives an empty text.
const char* statusName(Status status) {
    for (const auto& [name, number] : platform::EnumNames<Status>::entries) {
        if (number == static_cast<int>(status)) return name;
    }
    return "";
}

// The order of the kind numbers carries meaning in this file: up to 1003 are bases, 1004 to 1499
// are thrown back when killed, and from 1500 on they die where they stand.
int kindValue(const CONEntity& entity) {
    return static_cast<int>(entity._myKind);
}

MGTeam* teamManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gTeamManager.get() : nullptr;
}

// The castle: the first base of the stage driver.
CONEntity* castle() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gStageManager) return nullptr;
    return game->_gStageManager->getBaseEntity(eTeam::Team1);
}

float xOf(const CONEntity& entity) {
    return entity.transform().position().x;
}

// Sets x of the local scale to `facing` unless it is there already.
void face(platform::Transform& ts, float facing) {
    // Turning also puts y and z of the scale back to 1; a character that already faces that way
    // keeps the scale it has.
    if (ts.localScale().x != facing) ts.setLocalScale({facing, 1, 1});
}

}  // namespace

// The routine names are what NextState looks up, status name plus "State". A new status needs its
// line here, or an early return in NextState as Victory has.
void CONCharacter::describe(platform::TypeBuilder<CONCharacter>& t) {
    t.base<CONEntity>()
        .field("_baseSpriteRenderer", &CONCharacter::_baseSpriteRenderer)
        .routine("NoneState", &CONCharacter::NoneState)
        .routine("IdleState", &CONCharacter::IdleState)
        .routine("MoveState", &CONCharacter::MoveState)
        .routine("AttackState", &CONCharacter::AttackState)
        .routine("DeathState", &CONCharacter::DeathState)
        .routine("SkillReadyState", &CONCharacter::SkillReadyState)
        .routine("SkillState", &CONCharacter::SkillState)
        .routine("InvincibleState", &CONCharacter::InvincibleState)
        .routine("SummonState", &CONCharacter::SummonState)
        .routine("CureState", &CONCharacter::CureState)
        .routine("DelayState", &CONCharacter::DelayState)
        .routine("DamageState", &CONCharacter::DamageState)
        .routine("StunState", &CONCharacter::StunState)
        .routine("DelayAfterState", &CONCharacter::DelayAfterState)
        .routine("DeathAwayState", &CONCharacter::DeathAwayState)
        .routine("CatchState", &CONCharacter::CatchState)
        .routine("CatchOutState", &CONCharacter::CatchOutState)
        .routine("StunOutState", &CONCharacter::StunOutState)
        .routine("DamageOutState", &CONCharacter::DamageOutState)
        .routine("SkillOutState", &CONCharacter::SkillOutState)
        .routine("AttackAddState", &CONCharacter::AttackAddState)
        .routine("WaitState", &CONCharacter::WaitState);
}

void CONCharacter::Awake() {
    CONEntity::Awake();
    _bSetAnimEvent = false;
    // The kind's name is the key to both the character sheet and the growth row, so _myKind has to
    // be right before Awake runs.
    const std::string kindName = EnumName(_myKind);
    _myCharDt = MyCharacterData(kindName);
    _charConfigDt = DBLoader::GetCharacterGrowthData(kindName);
    if (!_charConfigDt) warnNoGrowthRow(_myKind);
    _sb.clear();
    _aniSb.clear();
    _myHpControll = nullptr;
    _myAnimation = gameObject().GetComponentInChildren<platform::SkeletonAnimation>(true);
    // Added in code and given a pointer back to its owner; beHit and beHeal pass it the hits that
    // carry an effect.
    CONSkillCC& cc = gameObject().AddComponent<CONSkillCC>();
    cc._myEn = this;
    _myCC = cc;
    _myTarget = nullptr;
    // One record serves all hits of this character. initChar and getHitData write into it, so it
    // has to exist before the first OnEnable.
    _hitData = std::make_shared<BaseHitData>();
}

void CONCharacter::OnEnable() {
    CONEntity::OnEnable();
    _unitType = _myCharDt.getUnitType();
    // Drawn anew on every enabling, so units of one kind do not all notice an enemy at the same
    // distance.
    _detectRange = platform::Random::Range(_myCharDt.getRange(), _myCharDt.getRangeEnd());
    _attackRange = _myCharDt.getAttackRange();
    _attackType = _myCharDt.getAttackType();
    // A reused character may have been switched off in mid-swing or after death() took its hit box
    // away, so both boxes are put back to their starting state.
    if (_attackColliderObj && _attackColliderObj->activeSelf()) _attackColliderObj->SetActive(false);
    if (_beHitColliderObj && !_beHitColliderObj->activeSelf()) _beHitColliderObj->SetActive(true);
    // Level 1 is only a starting point; a later initChar or initTower sets the real level and
    // works everything out again.
    initChar(1, 0);
    _deathAwayRate = 0;
    _atkCount = 0;
}

// Starts the stats over at a level. initData comes first because hit count, powers, HP and speed
// are all read from what it fills in. The speed bonus is 1 to 20 percent of the speed: at a speed
// of 2 it lies between 0.02 and 0.4.
void CONCharacter::initChar(int level, int enhanceLevel) {
    _myCharDt.initData(level, enhanceLevel, 0, 0, _myKind);
    _myLv = level;
    _myEnhanceLv = enhanceLevel;
    _hitData->_hitMaxCount = _myCharDt.getAttackMaxCount();
    _hitData->_attackPower = {_myCharDt.getAttackDamage(), _myCharDt.getMagicDamage()};
    _myHitCurCount = 0;
    _myCurHP = _myCharDt.getHP();
    // Set, not added: the speed read here already holds the previous bonus.
    _myCharDt._myDeltaStat._deltaMoveSpeed = _myCharDt.getMoveSpeed() * platform::Random::Range(0.01f, 0.2f);
    _monType = eMonType::Normal;
}

// The reinforcements go on after initChar has copied HP and power out of the sheet. What they
// change still arrives, since getHitData reads the powers again and firstUpdate the HP.
void CONCharacter::initTower(int level, int enhanceLevel, int reinforce1, int reinforce2) {
    initChar(level, enhanceLevel);
    if (const GDECharacterBasicData* row = _myCharDt.getBaseDt()) {
        _myCharDt.initReinforceData(row->Reinforce1(), reinforce1);
        _myCharDt.initReinforceData(row->Reinforce2(), reinforce2);
    }
}

// For any type but Normal the character takes over the boss display. Champion HP comes from the
// selected champion's row, raised by the item bonus: 5000 with a bonus of 0.2 gives 6000.
void CONCharacter::initMonTypeDt(eMonType type) {
    _monType = type;
    if (type == eMonType::Normal) return;
    if (type == eMonType::Champ) {
        if (const GDEChampWaveData* champ = UserData::_selectChampData) {
            _myCurHP = champ->ChampHp() * (1.0f + _myCharDt._myItemStat._itemHpPercent);
        } else {
            spdlog::warn("{}: no champion is selected; its HP is kept", logName());
        }
    }
    // Both values start from the HP just settled, so the boss bar begins full; this has to follow
    // the champion branch above.
    GamePlayData::_bossMaxHp = _myCurHP;
    GamePlayData::_bossCurHp = GamePlayData::_bossMaxHp;
    if (UIRootGame* game = GameSceneClass::_gGameUiRoot.get(); game && game->_waveBarObj) {
        game->_waveBarObj->SetActive(false);
    }
    if (UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get(); topBar && topBar->_bossHpBarObj) {
        topBar->_bossHpBarObj->SetActive(true);
    }
}

// Reads the HP once more, so changes to the sheet made since enabling count from the first step.
void CONCharacter::firstUpdate() {
    _bFirstUpdate = true;
    _myCurHP = _myCharDt.getHP();
    addHpGauge();
}

void CONCharacter::cleanUpOnDisable() {
    changeColor(eHitColor::None);
    removeHpGauge();
    freeStunMark();
    // A search cut off midway does not reach its own reset of this flag; left true, it would keep
    // startSearchCR from ever starting another search.
    _bDuringSearching = false;
    _myTarget = nullptr;
    _myTargetChar = nullptr;
}

sAttackPower CONCharacter::getAttackPower() const {
    return _myCharDt.getAttackPower();
}

// Refreshes the powers and hands out the same record each time, so whoever keeps the pointer sees
// later changes as well.
std::shared_ptr<BaseHitData> CONCharacter::getHitData() {
    _hitData->_attackPower = {_myCharDt.getAttackDamage(), _myCharDt.getMagicDamage()};
    return _hitData;
}

// A sheet HP of 0 gives 0 instead of a division by zero. The result is not held between 0 and 1:
// HP falls below 0 on a killing blow, and heals have no upper bound here.
float CONCharacter::getHpRate() const {
    const float maxHp = _myCharDt.getHP();
    return maxHp != 0 ? _myCurHP / maxHp : 0.0f;
}

float CONCharacter::getSummonCool() const {
    return _charConfigDt ? _charConfigDt->SummonCool() : 0.0f;
}

float CONCharacter::hpBarHeight() const {
    return _charConfigDt ? _charConfigDt->HPBarPos() : 0.0f;
}

void CONCharacter::clearTarget() {
    _myTarget = nullptr;
    _myTargetChar = nullptr;
}

// Does nothing while a bar is already held, so it can be called again. The bar is a child of the
// character and moves with it; without a pool or a fitting object the character goes on without
// one.
void CONCharacter::addHpGauge() {
    if (_myHpControll) return;
    MGPool* pool = GameSceneClass::_gMGPool.get();
    if (!pool) return;
    CONEntity* bar = pool->createObjAsChild(ePrefabs::HPGauge, {0, hpBarHeight(), 0}, transform());
    auto* gauge = dynamic_cast<CONHpGauge*>(bar);
    if (!gauge) return;
    _myHpControll = gauge;
    gauge->InitHp(*this);
}

void CONCharacter::removeHpGauge() {
    CONHpGauge* gauge = _myHpControll.get();
    if (!gauge) return;
    // Let go before it is switched off, so the bar does not stay tied to this character when the
    // pool gives it to another.
    gauge->transform().SetParent(nullptr, true);
    gauge->setActive(false);
    _myHpControll = nullptr;
}

void CONCharacter::changeColor(eHitColor colour) {
    // Every effect's start and end tints: the skeleton is looked up once.
    if (platform::SkeletonAnimation* skeleton = _myAnimation.get()) skeleton->setColor(tintOf(colour));
}

void CONCharacter::changeSkin(std::string_view skinName) {
    if (!_myAnimation) return;
    _myAnimation->setSkin(skinName);
    // Comes after the new skin is set, so the slots are filled again from that skin.
    _myAnimation->setToSetupPose();
}

float CONCharacter::getAniTime(std::string_view name) const {
    if (!_myAnimation || !_myAnimation->skeletonData()) return 0.0f;
    const platform::SkeletonAnimationData* animation = _myAnimation->skeletonData()->findAnimation(name);
    return animation ? animation->duration : 0.0f;
}

void CONCharacter::changeAnimationWithBase(std::string_view) {
    if (!_baseSpriteRenderer) return;
    // Also guards the index 0 below. With no skin equipped, no row or no renderer, the sprite
    // stays as it was.
    if (UserSkinData::_eqDataList.Count() == 0) return;
    const GDESkinShopData* skin = DBLoader::GetSkinData(UserSkinData::_eqDataList[0]);
    if (!skin) {
        spdlog::warn("equipped castle skin {} has no SkinShop row", UserSkinData::_eqDataList[0]);
        return;
    }
    _baseSpriteRenderer->sprite = MGRes::instance().GetBaseSprite(skin->SpineName());
}

// A horizontal speed of exactly 0 changes nothing, so a character that stops keeps looking the way
// it walked.
void CONCharacter::moveDirection() {
    if (_myVelocity.x < 0) {
        face(transform(), -1);
    } else if (_myVelocity.x > 0) {
        face(transform(), 1);
    }
}

// Turns towards the target; at the same x the facing stays.
void CONCharacter::changeDirectionInAttack() {
    if (!_myTarget) return;
    const float targetX = _myTarget->transform().position().x;
    const float x = transform().position().x;
    if (targetX < x) {
        face(transform(), -1);
    } else if (targetX > x) {
        face(transform(), 1);
    }
}

// ---- Status machine ----

void CONCharacter::setStatus(eCharacterStatus status) {
    // A refused request is dropped without a word, so a caller that depends on the outcome has to
    // read _myStatus. No routine is started here: the running one sees the change at its next
    // step. Only real changes reach the event log.
    const Status from = _myStatus;
    if (!accepts(from, status)) return;
    _myStatus = status;
    if (from != status && platform::EventLog::recording())
        platform::EventLog::record("status", "{} {}>{}", logName(), statusName(from), statusName(status));
}

// Move, for example, becomes "MoveState". Call it as the last act of a status routine: it does not
// stop the routine that calls it, and two status loops running side by side would both drive the
// character.
void CONCharacter::NextState() {
    // The name is formed in a kept buffer: no allocation once it has held the longest name.
    _sb.assign(statusName(_myStatus));
    _sb.append("State");
    changeAnimation(_myStatus);
    // The animation has been changed, but no routine follows, so the machine stands still until
    // something else starts one.
    if (_myStatus == Status::Victory) {
        static bool warned = false;
        if (!warned) spdlog::warn("{}: the status Victory has no routine", logName());
        warned = true;
        return;
    }
    StartCoroutine(std::string_view(_sb));
}

void CONCharacter::changeAnimation(eCharacterStatus status) {
    platform::SkeletonAnimation* skeleton = _myAnimation.get();
    if (!skeleton || !skeleton->valid()) return;
    // Set once, on the first change with a valid skeleton. The handler holds a Ref rather than a
    // bare pointer, so an event that arrives after the character is gone is ignored.
    if (!_bSetAnimEvent) {
        skeleton->setEventHandler(
            [self = platform::Ref<CONCharacter>(this)](const platform::TrackEntry& entry,
                                                       const platform::SkeletonEvent& event) {
                if (CONCharacter* character = self.get()) character->Event(entry, event);
            });
        _bSetAnimEvent = true;
    }
    const char* name = nullptr;
    // Statuses without an animation of their own borrow one: a thrown unit shows Damage, a caught
    // one Stun, a waiting one Idle. These leave the playing speed as it was.
    switch (status) {
        case Status::DeathAway:
            name = "Damage";
            break;
        case Status::Catch:
            name = "Stun";
            break;
        case Status::Wait:
        case Status::None:
            name = "Idle";
            break;
        default:
            name = statusName(status);
            // Attack speed is a bonus on top of 1: 0.5 plays the swing at 1.5 times the speed, and
            // its events, the end included, come that much sooner.
            skeleton->setTimeScale(status == Status::Attack ? _myCharDt.getAttackSpeed() + 1.0f : 1.0f);
            break;
    }
    // A skeleton without this animation keeps playing what it has.
    if (skeleton->HasAnimation(name)) skeleton->SetAnimation(name, loops(status));
}

// Events count by the status at the time they arrive, so one from a swing that was just
// interrupted does nothing. AniEnd_Attack is what normally ends both attack statuses.
void CONCharacter::Event(const platform::TrackEntry&, const platform::SkeletonEvent& event) {
    const std::string& name = event.name;
    if (_myStatus == Status::Attack) {
        if (name == "AniEnd_Attack") {
            afterAttack();
        } else if (name == "Attack_Start") {
            MeleeAttack(true);
        } else if (name == "Attack_End") {
            MeleeAttack(false);
        } else if (name == "Attack_Shoot") {
            // Aims at the target's centre but keeps the shooter's own depth. When the target is
            // gone, the last aim stands and the shot is still made.
            if (_myTarget) {
                const platform::Vector3 centre = _myTarget->getCenter();
                _targetPos = {centre.x, centre.y, transform().position().z};
            }
            RangeAttack();
        }
    } else if (_myStatus == Status::AttackAdd) {
        if (name == "AniEnd_Attack") {
            afterAttack();
        } else if (name == "Attack_Start") {
            attackAddMelee(true);
        } else if (name == "Attack_End") {
            attackAddMelee(false);
        } else if (name == "Attack_Shoot") {
            attackAddRange();
        }
    }
}

void CONCharacter::stop() {
    setVelocity({0, 0, 0});
}

// ---- Attacks ----

void CONCharacter::MeleeAttack(bool on) {
    platform::GameObject* area = _attackColliderObj.get();
    if (!area) return;
    if (on) {
        // A second start within one swing leaves the box as it is, so the collider is not set up
        // twice.
        if (area->activeSelf()) return;
        area->SetActive(true);
        if (_attackCol) _attackCol->initCol(*this);
    } else if (area->activeSelf()) {
        area->SetActive(false);
    }
}

// Empty here: for a plain character Attack_Shoot goes no further than noting the aim.
void CONCharacter::RangeAttack() {}

void CONCharacter::attackAddMelee(bool) {}

void CONCharacter::attackAddRange() {}

void CONCharacter::afterAttack() {
    setStatus(Status::DelayAfter);
}

// ---- Victim side ----

void CONCharacter::OnCustomCollision(UCCollider2D& other) {
    // Runs on the victim; other belongs to the one who strikes or heals. That source's own count
    // limits how many are reached: once it is at getMaxHit, further victims are passed over, and
    // swing sets it back to 0.
    CONEntity* source = other._myEn.get();
    if (!source) return;
    switch (other._myColTag) {
        case eCollisionTag::HealTeam1:
        case eCollisionTag::HealTeam2:
            if (source->_myHitCurCount < source->getMaxHit()) beHeal(source, source->getHitData());
            break;
        case eCollisionTag::AttackTeam1:
        case eCollisionTag::AttackTeam2: {
            if (source->_myHitCurCount >= source->getMaxHit()) return;
            bool passes = false;
            // BaseOnly goes by the kind number, GroundOnly by the unit type from the sheet, and
            // HeroOnly passes nothing through this method.
            switch (source->_myTargetLv) {
                case eTargetLevel::All:
                    passes = true;
                    break;
                case eTargetLevel::BaseOnly:
                    passes = kindValue(*this) <= 1003;
                    break;
                case eTargetLevel::GroundOnly:
                    passes = _unitType == "Ground";
                    break;
                case eTargetLevel::HeroOnly:
                    passes = false;
                    break;
            }
            if (passes) beHit(source, source->getHitData());
            break;
        }
        default:
            break;
    }
}

bool CONCharacter::beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit) {
    if (!hit) return false;
    // During SkillReady and Skill only a Catch hit gets through, with its damage; any other is
    // ignored completely, and the attacker's attackSuccess is not called.
    if (hit->_hitType != eHitType::Catch && (_myStatus == Status::SkillReady || _myStatus == Status::Skill)) {
        return false;
    }
    const float before = _myCurHP;
    const bool died = getDamage(hit->_attackPower._pPower, hit->_attackPower._mPower);
    if (platform::EventLog::recording())
        platform::EventLog::record("hit", "{}>{} {} {} {} {}>{}", attacker ? attacker->logName() : "-",
                                   logName(), hit->_attackPower._pPower, hit->_attackPower._mPower,
                                   EnumName(hit->_hitType), before, _myCurHP);
    // Comes after the damage, so the effect is handed on even when the blow was deadly.
    if (hit->_hitType != eHitType::None && _myCC) _myCC->addBD(hit);
    if (attacker) attacker->attackSuccess();
    return died;
}

// Takes physical and magic damage off in turn, each lessened by its own resistance. With 100 for
// _attackFloat and an armour of 50, a power of 30 costs 30 * 100 / 150 = 20 HP. Returns true when
// no HP is left, even if accepts refused the death for now.
bool CONCharacter::getDamage(float pPower, float mPower) {
    const float f = Environments::_attackFloat;
    const float before = _myCurHP;
    const float armour = usableResistance(_myKind, _myCharDt.getArmor());
    const float resistance = usableResistance(_myKind, _myCharDt.getMagicResist());
    _myCurHP = before - pPower * (f / (f + armour));
    _myCurHP = _myCurHP - mPower * (f / (f + resistance));
    if (_myCurHP > 0) return false;
    // Written so that a sheet HP of 0 (a NaN quotient) gives the lower bound.
    float rate = before / _myCharDt.getHP();
    // The share of full HP held before the blow sets how far the unit is thrown, kept from 0.4 to
    // 1: killed from 90 of 100 it is 0.9, from 10 of 100 it is 0.4.
    if (!(rate >= 0.4f)) rate = 0.4f;
    if (rate > 1.0f) rate = 1.0f;
    _deathAwayRate = rate;
    death();
    return true;
}

// Heroes' kinds go straight to Death and units are thrown first, while a base gets no status at
// all. A unit already in the air is not thrown again. Bar and hit box are dealt with in every
// case, so what has fallen cannot be hit again.
void CONCharacter::death() {
    const int kind = kindValue(*this);
    if (kind >= 1500) {
        setStatus(Status::Death);
    } else if (kind >= 1004 && _myStatus != Status::DeathAway) {
        setStatus(Status::DeathAway);
    }
    if (CONHpGauge* gauge = _myHpControll.get()) gauge->setHp(_myCharDt.getHP(), _myCurHP);
    if (_beHitColliderObj && _beHitColliderObj->activeSelf()) _beHitColliderObj->SetActive(false);
}

// Catches a character whose HP ran out while its status refused the death. The status routines
// call it when they start; the throw then gets its smallest strength.
void CONCharacter::checkDeath() {
    if (_myCurHP > 0) return;
    _deathAwayRate = 0.4f;
    death();
}

// Sent from DeathState, so a thrown unit is reported when it lands rather than when its HP runs
// out.
void CONCharacter::sendDeathMsg() {
    if (platform::EventLog::recording())
        platform::EventLog::record("death", "{} {}", logName(), EnumName(_myTeam));
    MGGameStatistics::instance().sendMessage({platform::Time::realtimeSinceStartup(), eMsg::CharacterDeath,
                                              _myTeam, _myKind, platform::Ref<CONEntity>(this)});
}

// The result is false in every case, as a heal does not kill. An effect carried by the heal goes
// the same way as one carried by a blow.
bool CONCharacter::beHeal(CONEntity* source, const std::shared_ptr<BaseHitData>& hit) {
    if (!hit) return false;
    const float before = _myCurHP;
    getHeal(hit->_healPower);
    if (platform::EventLog::recording())
        platform::EventLog::record("heal", "{}>{} {}>{}", source ? source->logName() : "-", logName(), before,
                                   _myCurHP);
    if (hit->_hitType != eHitType::None && _myCC) _myCC->addBD(hit);
    if (source) source->attackSuccess();
    return false;
}

// A Rate heal is a share of full HP, so 0.1 of 500 gives 50; other types add the power as it is.
// HP may rise above the sheet's value.
void CONCharacter::getHeal(const sHealPower& power) {
    const float amount = power._type == ePowerType::Rate ? _myCharDt.getHP() * power._hPower : power._hPower;
    _myCurHP += amount;
}

// percent is a fraction: 0.25 gives back a quarter of full HP.
void CONCharacter::heal(float percent) {
    const float before = _myCurHP;
    _myCurHP += _myCharDt.getHP() * percent;
    if (platform::EventLog::recording())
        platform::EventLog::record("heal", "-->{} {}>{}", logName(), before, _myCurHP);
}

// ---- Routines ----

Routine CONCharacter::waitWhile(eCharacterStatus status) {
    while (_myStatus == status) co_await NextFrame{};
    NextState();
}

// Serves the statuses that last a single frame. If the request is refused, NextState goes by the
// status that stands: a stun that came during DamageOut refuses Move, and StunState starts.
Routine CONCharacter::oneFrameThen(eCharacterStatus next) {
    co_await NextFrame{};
    setStatus(next);
    NextState();
}

// Nothing in here ends the skill; the loop waits until the status is changed from outside.
Routine CONCharacter::skillStatus(eCharacterStatus status) {
    _bSkillShot = false;
    while (_myStatus == status) co_await NextFrame{};
    NextState();
}

Routine CONCharacter::NoneState() {
    return waitWhile(Status::None);
}

Routine CONCharacter::IdleState() {
    checkDeath();
    stop();
    for (bool first = true;; first = false) {
        // Bases stay Idle; everything else walks from its second step on.
        if (!first && kindValue(*this) > 1003) setStatus(Status::Move);
        // Also leaves at once, before any wait, when checkDeath above has already changed the
        // status.
        if (_myStatus != Status::Idle) break;
        co_await NextFrame{};
    }
    NextState();
}

Routine CONCharacter::MoveState() {
    // A monster whose hit box was switched off gets it back when it starts walking, and the
    // collider is entered again for it.
    if (_myTeam == eTeam::Team2 && _beHitColliderObj && !_beHitColliderObj->activeSelf()) {
        _beHitColliderObj->SetActive(true);
        if (_beHitCol) _beHitCol->addEntityCol(*this);
    }
    checkDeath();
    setMoveSpeed();
    while (_myStatus == Status::Move) {
        checkDeath();
        setMoveSpeed();
        moveDirection();
        checkBaseDistance();
        startSearchCR();
        if (_myTarget) setStatus(Status::Delay);
        if (_myTeam == eTeam::Team2) {
            // A monster that has reached or passed the castle is put 2 units to its right and made
            // to fight: with the castle at 0, one at -0.5 goes to 2.
            if (CONEntity* base = castle(); base && xOf(*base) >= xOf(*this)) {
                const platform::Vector3 at = transform().position();
                transform().setPosition({xOf(*base) + 2.0f, at.y, at.z});
                setStatus(Status::Delay);
            }
        }
        co_await NextFrame{};
    }
    NextState();
}

// Counts the seconds down while the status holds, then asks for the next. It leaves NextState to
// the caller, because DelayAfterState may still put another status in place. If the target was
// lost meanwhile, the Move asked for at the end replaces the attack.
Routine CONCharacter::pause(eCharacterStatus status, float seconds, eCharacterStatus then) {
    checkDeath();
    stop();
    while (_myStatus == status) {
        seconds -= platform::Time::deltaTime();
        if (seconds <= 0) setStatus(then);
        co_await NextFrame{};
    }
    startSearchCR();
    // Also after the next status was requested: without a target the character walks.
    if (!_myTarget && _myCurHP > 0) setStatus(Status::Move);
}

Routine CONCharacter::DelayState() {
    // The random part keeps units from striking in step: a delay of 1 with 0.5 random lasts from 1
    // to 1.5 seconds.
    const float random = platform::Random::Range(0.0f, _myCharDt.getAttackDelayRandom());
    co_await pause(Status::Delay, _myCharDt.getAttackDelay() + random, Status::Attack);
    NextState();
}

Routine CONCharacter::DelayAfterState() {
    const float random = platform::Random::Range(0.0f, _myCharDt.getAttackDelayRandom());
    co_await pause(Status::DelayAfter, _myCharDt.getAttackAfterDelay() + random, Status::Delay);
    if (_myTeam == eTeam::Team1 && _attackType == "Melee") {
        // The player's melee units wait between blows, even when Move or Delay was just requested.
        if (!_myTarget) searchLRTarget();
        setStatus(Status::Wait);
    }
    NextState();
}

Routine CONCharacter::WaitState() {
    checkDeath();
    stop();
    while (_myStatus == Status::Wait) {
        startSearchCR();
        if (CONEntity* target = _myTarget.get()) {
            // Within one and a half attack ranges the next blow is prepared; farther off the unit
            // turns towards the target and goes through Idle to walk. With a range of 2 the limit
            // is 3.
            tDistanceInWait = std::fabs(xOf(*this) - xOf(*target));
            if (tDistanceInWait < _attackRange * 1.5f) {
                setStatus(Status::Delay);
            } else {
                _moveDir = xOf(*this) > xOf(*target) ? eMoveDir::Left : eMoveDir::Right;
                setStatus(Status::Idle);
            }
        } else {
            const MGTeam* teams = teamManager();
            // Without a target the direction is back towards the castle while it is under attack
            // and forward otherwise. setMoveSpeedByDir reads it; setMoveSpeed goes by the team.
            _moveDir = teams && teams->isBaseAttackers() ? eMoveDir::Left : eMoveDir::Right;
            setStatus(Status::Move);
        }
        co_await NextFrame{};
    }
    NextState();
}

// Shared by both attacks. The count of victims starts at 0 again for each swing, and the facing is
// settled once at its start. The loop ends when the end event asks for DelayAfter or when another
// accepted status breaks in.
Routine CONCharacter::swing(eCharacterStatus status) {
    checkDeath();
    _myHitCurCount = 0;
    // An add-attack starts the count of normal attacks again.
    _atkCount = status == Status::Attack ? _atkCount + 1 : 0;
    if (_myTarget) changeDirectionInAttack();
    while (_myStatus == status) co_await NextFrame{};
    // An interrupted swing never leaves the box on.
    MeleeAttack(false);
    NextState();
}

Routine CONCharacter::AttackState() {
    return swing(Status::Attack);
}

Routine CONCharacter::AttackAddState() {
    return swing(Status::AttackAdd);
}

Routine CONCharacter::DamageState() {
    checkDeath();
    while (_myStatus == Status::Damage) co_await NextFrame{};
    NextState();
}

Routine CONCharacter::DeathAwayState() {
    // With r = 12, a facing of 1 and a rate of 0.5 the unit starts off at -6 across and 12 up.
    const int r = platform::Random::Range(10, 15);
    const float scaleX = transform().localScale().x;
    // Up and backwards against the facing; a unit killed from full health flies farthest.
    setVelocity({-(scaleX * r * _deathAwayRate), 2 * r * _deathAwayRate, 0});
    while (_myStatus == Status::DeathAway) {
        setVelocity({_myVelocity.x, _myVelocity.y + Environments::_gravity * platform::Time::deltaTime(),
                     _myVelocity.z});
        // The test for falling is needed because the unit may start at ground height and would
        // otherwise land in its first frame.
        if (_myVelocity.y <= 0 && transform().position().y <= _myGeneratedYPos) setStatus(Status::Death);
        co_await NextFrame{};
    }
    NextState();
}

Routine CONCharacter::DeathState() {
    sendDeathMsg();
    // A thrown unit bounces once with half its speed: landing at -6 across and -10 down it goes on
    // at -3 and 5 up. Heroes' kinds just stop.
    if (kindValue(*this) < 1500) {
        setVelocity({_myVelocity.x * 0.5f, _myVelocity.y * -0.5f, 0});
    } else {
        stop();
    }
    const bool hasDeath = _myAnimation && _myAnimation->valid() && _myAnimation->HasAnimation("Death");
    // Without a Death animation the body stays for 1.5 seconds.
    float timer = hasDeath ? _myAnimation->AnimationDuration("Death") : 1.5f;
    while (_myStatus == Status::Death) {
        const float dt = platform::Time::deltaTime();
        timer -= dt;
        // Horizontal speed doubles as the sign of being in the air; stop() clears it on landing,
        // and gravity is no longer applied.
        if (_myVelocity.x != 0) {
            setVelocity({_myVelocity.x, _myVelocity.y + Environments::_gravity * dt, _myVelocity.z});
            if (_myVelocity.y <= 0 && transform().position().y <= _myGeneratedYPos) stop();
        }
        if (timer <= 0) {
            // The hero is reported before it is switched off, while it is still active.
            if (auto* hero = dynamic_cast<CONHero*>(this);
                hero && kindValue(*this) >= 1500 && GameSceneClass::_gMGGame)
                GameSceneClass::_gMGGame->_gHeroManager->heroDead(*hero, _myTeam);
            setActive(false);
            // Ends without NextState, so no status routine follows until the character is put to
            // use again.
            co_return;
        }
        co_await NextFrame{};
    }
    NextState();
}

Routine CONCharacter::DamageOutState() {
    return oneFrameThen(Status::Move);
}

Routine CONCharacter::CatchState() {
    return waitWhile(Status::Catch);
}

Routine CONCharacter::CatchOutState() {
    return oneFrameThen(Status::Idle);
}

Routine CONCharacter::StunState() {
    const platform::Vector3 at = transform().position();
    if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
        // The mark sits half a unit above the bar's height and becomes a child, so it follows the
        // character. It is given back when the stun ends, or by cleanUpOnDisable if the character
        // goes first.
        if (CONEntity* mark = pool->createObj(ePrefabs::Fx_Stun, {at.x, at.y + hpBarHeight() + 0.5f, at.z})) {
            mark->transform().SetParent(&transform(), true);
            _tempEff = mark;
        }
    }
    checkDeath();
    while (_myStatus == Status::Stun) co_await NextFrame{};
    freeStunMark();
    NextState();
}

void CONCharacter::freeStunMark() {
    // A mark freed elsewhere may already serve another character: only a child is this one's.
    CONEntity* mark = _tempEff.get();
    _tempEff = nullptr;
    if (!mark || mark->transform().parent() != &transform()) return;
    mark->transform().SetParent(nullptr, true);
    mark->setActive(false);
}

Routine CONCharacter::StunOutState() {
    return oneFrameThen(Status::Idle);
}

Routine CONCharacter::SkillReadyState() {
    checkDeath();
    stop();
    // The effect is placed at the spot where the skill was readied and is not attached to the
    // character.
    Global::playParticle(ePrefabs::Fx_Skill, transform().position());
    while (_myStatus == Status::SkillReady) co_await NextFrame{};
    NextState();
}

Routine CONCharacter::SkillState() {
    return skillStatus(Status::Skill);
}

Routine CONCharacter::InvincibleState() {
    return skillStatus(Status::Invincible);
}

Routine CONCharacter::SummonState() {
    return skillStatus(Status::Summon);
}

Routine CONCharacter::CureState() {
    return skillStatus(Status::Cure);
}

Routine CONCharacter::SkillOutState() {
    return oneFrameThen(Status::DelayAfter);
}

// ---- Target search ----

void CONCharacter::startSearchCR() {
    // May be called on every step: while a search is under way it does nothing.
    if (!_bDuringSearching) StartCoroutine(searchTargetCR(), "searchTargetCR");
}

Routine CONCharacter::searchTargetCR() {
    bool done = false;
    int tick = 0;
    _bDuringSearching = true;
    while (!done) {
        // Looks for a target only on every fourth step, which spares the team lists; the steps
        // between just check whether the search can end.
        if (++tick > 3) {
            findSingleTargetFn();
            tick = 0;
        }
        const MGTeam* teams = teamManager();
        if (_myOppoTeam == eTeam::Team2 && teams && teams->isBaseAttackers()) {
            // The player's units keep searching while monsters attack the castle, to switch to a
            // nearer attacker.
            done = false;
        } else {
            done = static_cast<bool>(_myTarget);
        }
        co_await NextFrame{};
    }
    _bDuringSearching = false;
}

void CONCharacter::findSingleTargetFn() {
    MGTeam* teams = teamManager();
    if (!teams) return;
    CONEntity* found = teams->findSingleTargetNear(_myOppoTeam, _detectRange, getCenter(), _attackType);
    // Finding nothing leaves the present target alone; dropping it is up to targetCheckCR.
    if (!found) return;
    watchTarget(found, _detectRange);
}

// range is the distance at which the target is let go again, which is the one it was searched
// with. A target that is no CONCharacter is not watched, so it stays until it is cleared or
// replaced.
void CONCharacter::watchTarget(CONEntity* found, float range) {
    _myTarget = found;
    _myTargetChar = dynamic_cast<CONCharacter*>(found);
    _targetKeepRange = range;
    // One check per character: it reads the current target every step, so a new target needs none
    // of its own. Judged by the scheduler's handle, so a check stopped from outside is replaced.
    if (_myTargetChar && !_targetCheckCR.running()) {
        _targetCheckCR = platform::Scheduler::Run(targetCheckCR(platform::Ref<CONCharacter>(this)));
    }
}

// Run by the Scheduler and not by the character, so it may outlast it: the Ref is asked anew on
// each step, and an empty one ends the check.
Routine CONCharacter::targetCheckCR(platform::Ref<CONCharacter> self) {
    while (true) {
        CONCharacter* character = self.get();
        if (!character) co_return;
        CONCharacter* target = character->_myTargetChar.get();
        if (!target) co_return;
        const Status status = target->getStatus();
        // Only the distance along x counts, and a target exactly at the range is already let go.
        const float distance = std::fabs(character->getCenter().x - target->getCenter().x);
        if (status == Status::Death || status == Status::DeathAway || !target->isActive() ||
            distance >= character->_targetKeepRange) {
            character->clearTarget();
            // Ended at once, so a target found again in this frame is watched by a check of its own.
            co_return;
        }
        co_await NextFrame{};
    }
}

// ---- Movement ----

void CONCharacter::setMoveSpeed() {
    // Team1 walks to the right and Team2 to the left; for any other team the velocity is left as
    // it is.
    const float speed = _myCharDt.getMoveSpeed();
    if (_myTeam == eTeam::Team1) {
        setVelocity({speed, 0, 0});
    } else if (_myTeam == eTeam::Team2) {
        setVelocity({-speed, 0, 0});
    }
}

// The counterpart for units that go back and forth: the side comes from _moveDir, and any other
// direction leaves the velocity alone.
void CONCharacter::setMoveSpeedByDir() {
    const float speed = _myCharDt.getMoveSpeed();
    if (_moveDir == eMoveDir::Left) {
        setVelocity({-speed, 0, 0});
    } else if (_moveDir == eMoveDir::Right) {
        setVelocity({speed, 0, 0});
    }
}

// Keeps a unit between 3.5 and 20 units to the right of the castle: with the castle at 10 it turns
// back at 13.5 and at 30. A turn goes through Idle, so the walk starts afresh; a waiting unit is
// left alone.
void CONCharacter::checkCurMoveDir() {
    if (_myStatus == Status::Wait) return;
    const CONEntity* base = castle();
    if (!base) return;
    const float x = xOf(*this);
    bool turned = false;
    if (_moveDir == eMoveDir::Left && x < xOf(*base) + 3.5f) {
        _moveDir = eMoveDir::Right;
        turned = true;
    } else if (_moveDir == eMoveDir::Right && x > xOf(*base) + 20.0f) {
        _moveDir = eMoveDir::Left;
        turned = true;
    }
    if (turned) setStatus(Status::Idle);
}

// With a target within one and a half attack ranges the blow is prepared at once. Otherwise it
// searches again, even with a target in hand, so a nearer one can take its place.
void CONCharacter::startNearTargetSearch() {
    if (const CONEntity* target = _myTarget.get()) {
        tDistanceInMove = std::fabs(xOf(*this) - xOf(*target));
        if (tDistanceInMove < _attackRange * 1.5f) {
            setStatus(Status::Delay);
            return;
        }
    }
    searchLRTarget();
}

void CONCharacter::searchLRTarget() {
    MGTeam* teams = teamManager();
    if (!teams) return;
    // Five attack ranges, whatever the detection range: a unit with a range of 2 searches up to 10
    // units away and keeps the target within the same distance.
    const float range = _attackRange * 5.0f;
    CONEntity* found = teams->findSingleTargetNear(_myOppoTeam, range, getCenter(), _attackType);
    if (!found) return;
    // Watched like any target, so one that dies or is freed is not attacked where it lies parked.
    watchTarget(found, range);
    // Points the unit at what was found, ready for setMoveSpeedByDir. When nothing is found,
    // target and direction both stay as they were.
    _moveDir = xOf(*this) > xOf(*found) ? eMoveDir::Left : eMoveDir::Right;
}

void CONCharacter::checkBaseDistance() {
    if (_myTeam != eTeam::Team2) return;
    const CONEntity* base = castle();
    if (!base) return;
    // A monster closer than 13 units to the castle is reported as attacking it. MoveState calls
    // this on every step, so the team manager is given the same monster again and again.
    if (std::fabs(xOf(*base) - xOf(*this)) < 13.0f) {
        if (MGTeam* teams = teamManager()) teams->addBaseAttacker(*this);
    }
}
