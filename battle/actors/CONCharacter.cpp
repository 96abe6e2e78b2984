#include "battle/actors/CONCharacter.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/actors/CONHpGauge.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGPool.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/MGRes.h"
#include "core/saved/UserData.h"
#include "core/saved/UserSkinData.h"
#include "core/tables/DBLoader.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

using platform::Color;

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
            return Color::white();
    }
}

// Sets x of the local scale to `facing` unless it is there already.
void face(platform::Transform& ts, float facing) {
    if (ts.localScale().x != facing) ts.setLocalScale({facing, 1, 1});
}

}  // namespace

void CONCharacter::describe(platform::TypeBuilder<CONCharacter>& t) {
    t.base<CONEntity>().field("_baseSpriteRenderer", &CONCharacter::_baseSpriteRenderer);
}

void CONCharacter::Awake() {
    CONEntity::Awake();
    _bSetAnimEvent = false;
    const std::string kindName = EnumName(_myKind);
    _myCharDt = MyCharacterData(kindName);
    _charConfigDt = DBLoader::GetCharacterGrowthData(kindName);
    if (!_charConfigDt) warnNoGrowthRow(_myKind);
    _sb.clear();
    _aniSb.clear();
    _myHpControll = nullptr;
    _myAnimation = gameObject().GetComponentInChildren<platform::SkeletonAnimation>(true);
    CONSkillCC& cc = gameObject().AddComponent<CONSkillCC>();
    cc._myEn = this;
    _myCC = cc;
    _myTarget = nullptr;
    _hitData = std::make_shared<BaseHitData>();
}

void CONCharacter::OnEnable() {
    CONEntity::OnEnable();
    _unitType = _myCharDt.getUnitType();
    _detectRange = platform::Random::Range(_myCharDt.getRange(), _myCharDt.getRangeEnd());
    _attackRange = _myCharDt.getAttackRange();
    _attackType = _myCharDt.getAttackType();
    if (_attackColliderObj && _attackColliderObj->activeSelf()) _attackColliderObj->SetActive(false);
    if (_beHitColliderObj && !_beHitColliderObj->activeSelf()) _beHitColliderObj->SetActive(true);
    initChar(1, 0);
    _deathAwayRate = 0;
    _atkCount = 0;
}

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

void CONCharacter::initTower(int level, int enhanceLevel, int reinforce1, int reinforce2) {
    initChar(level, enhanceLevel);
    if (const GDECharacterBasicData* row = _myCharDt.getBaseDt()) {
        _myCharDt.initReinforceData(row->Reinforce1(), reinforce1);
        _myCharDt.initReinforceData(row->Reinforce2(), reinforce2);
    }
}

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
    GamePlayData::_bossMaxHp = _myCurHP;
    GamePlayData::_bossCurHp = GamePlayData::_bossMaxHp;
    if (UIRootGame* game = GameSceneClass::_gGameUiRoot.get(); game && game->_waveBarObj) {
        game->_waveBarObj->SetActive(false);
    }
    if (UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get(); topBar && topBar->_bossHpBarObj) {
        topBar->_bossHpBarObj->SetActive(true);
    }
}

void CONCharacter::firstUpdate() {
    _bFirstUpdate = true;
    _myCurHP = _myCharDt.getHP();
    addHpGauge();
}

void CONCharacter::cleanUpOnDisable() {
    changeColor(eHitColor::None);
    removeHpGauge();
    _bDuringSearching = false;
    _myTarget = nullptr;
    _myTargetChar = nullptr;
}

sAttackPower CONCharacter::getAttackPower() const {
    return _myCharDt.getAttackPower();
}

std::shared_ptr<BaseHitData> CONCharacter::getHitData() {
    _hitData->_attackPower = {_myCharDt.getAttackDamage(), _myCharDt.getMagicDamage()};
    return _hitData;
}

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
    gauge->transform().SetParent(nullptr, true);
    gauge->setActive(false);
    _myHpControll = nullptr;
}

void CONCharacter::changeColor(eHitColor colour) {
    if (_myAnimation) _myAnimation->setColor(tintOf(colour));
}

void CONCharacter::changeSkin(std::string_view skinName) {
    if (!_myAnimation) return;
    _myAnimation->setSkin(skinName);
    _myAnimation->setToSetupPose();
}

float CONCharacter::getAniTime(std::string_view name) const {
    if (!_myAnimation || !_myAnimation->skeletonData()) return 0.0f;
    const platform::SkeletonAnimationData* animation = _myAnimation->skeletonData()->findAnimation(name);
    return animation ? animation->duration : 0.0f;
}

void CONCharacter::changeAnimationWithBase(std::string_view) {
    if (!_baseSpriteRenderer) return;
    if (UserSkinData::_eqDataList.Count() == 0) return;
    const GDESkinShopData* skin = DBLoader::GetSkinData(UserSkinData::_eqDataList[0]);
    if (!skin) {
        spdlog::warn("equipped castle skin {} has no SkinShop row", UserSkinData::_eqDataList[0]);
        return;
    }
    _baseSpriteRenderer->sprite = MGRes::instance().GetBaseSprite(skin->SpineName());
}

void CONCharacter::moveDirection() {
    if (_myVelocity.x < 0) {
        face(transform(), -1);
    } else if (_myVelocity.x > 0) {
        face(transform(), 1);
    }
}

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
