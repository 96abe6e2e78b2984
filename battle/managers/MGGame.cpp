#include "battle/managers/MGGame.h"

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/managers/MGWave.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIStamina.h"
#include "combatants/MGBossWave.h"
#include "combatants/champions/MGChamp.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserTownData.h"
#include "core/util/Util.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/Engine.h"

void MGGame::describe(platform::TypeBuilder<MGGame>&) {}

MGGame::MGGame() = default;

MGGame::~MGGame() {
    releaseColManager();
}

void MGGame::Awake() {
    GameSceneClass::_gMGGame = this;
    // The stage driver builds the castle side at once and reaches the teams and the heroes while
    // doing so, so they come first; each manager is stored as soon as it is made.
    colManager_ = std::make_unique<MGUCCollider2D>();
    GameSceneClass::_gColManager = colManager_.get();
    _gTeamManager = std::make_unique<MGTeam>();
    _gHeroManager = std::make_unique<MGHero>();
    _gStageManager = std::make_unique<MGStage>();
    _gWaveManager = std::make_unique<MGWave>();
    _gChampManager = std::make_unique<MGChamp>();
    _gBossWaveManager = std::make_unique<MGBossWave>();
    flushHook_ = engine().hooks().add(platform::FramePhase::AfterLate, [this] { flushColManager(); });
}

void MGGame::OnEnable() {
    GamePlayData::init();
    MGGameStatistics::instance().initData();
}

void MGGame::Update() {
    if (_gStageManager) _gStageManager->checkWinTeam();
    if (_gWaveManager) _gWaveManager->update();
    if (_gHeroManager) _gHeroManager->update();
    if (_gChampManager) _gChampManager->update();
    if (_gBossWaveManager) _gBossWaveManager->processWaveData();
}

void MGGame::flushColManager() {
    if (colManager_ && isActiveAndEnabled()) colManager_->flushDelList();
}

void MGGame::OnDestroy() {
    flushHook_.reset();
    releaseColManager();
}

void MGGame::releaseColManager() {
    if (colManager_ && GameSceneClass::_gColManager == colManager_.get())
        GameSceneClass::_gColManager = nullptr;
}

void MGGame::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) UserData::SaveAllData();
}

void MGGame::OnApplicationPause(bool paused) {
    if (paused) {
        onPause();
    } else {
        onResume();
    }
}

void MGGame::onPause() {
    UserTownData::SetOutTime(Util::GetUnixTime());
    UserData::SetBldgCompleteCnt(0);
    UserData::SaveAllData();
    UserItemData::SaveData();
    UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get();
    if (topBar && topBar->_uiStamina) topBar->_uiStamina->_update = false;
    const bool autoInst = _gStageManager && _gStageManager->_bAutoInstOn;
    // Only a running battle is paused: toggling one the player had paused would resume it.
    const bool runningBattle =
        Global::_nowGameMode == eNowGameMode::BattleGround && Global::_gameStat == eGameStatus::Playing;
    if (topBar && (runningBattle || autoInst)) topBar->setGameStatus();
}

void MGGame::onResume() {
    UIRootTopBar* topBar = GameSceneClass::_gTopBarUiRoot.get();
    if (topBar && topBar->_uiStamina) topBar->_uiStamina->Init();
    MGNetwork::Protocol_check_retention_Req();
    if (_gStageManager && _gStageManager->_bAutoInstOn) {
        if (topBar) topBar->setGameStatus();
        _gStageManager->startWave();
        _gStageManager->_bAutoInstOn = false;
    }
    AdNetworkManager& adverts = AdNetworkManager::instance();
    if (!adverts.IsInterstitialAdLoaded()) adverts.RequestInterstitial();
    if (!adverts.IsRwdAdLoaded()) adverts.RequestRewardBasedVideo();
    // A desktop window keeps the size the player gave it: there is no full screen to restore.
    if (topBar) topBar->TownRewardCheck();
}

void MGGame::OnApplicationQuit() {
    // The keys are independent; the save of all data comes last, so its one write holds them all
    // and the platform's flush at quit finds nothing left to write.
    UserItemData::SaveData();
    UserTownData::SetOutTime(Util::GetUnixTime());
    UserData::SetBldgCompleteCnt(0);
    UserData::SaveAllData();
}
