#include "lobby/BattleHandOver.h"

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle/managers/MGStage.h"
#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/SceneFlow.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEExtraValueData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineServices.h"

namespace {

MGStage* stageDriver() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gStageManager.get() : nullptr;
}

int endlessPlusIdx() {
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    return extra != nullptr ? extra->IFPlusIdx() : 0;
}

}  // namespace

bool BattleHandOver::start() {
    return start(Args{});
}

bool BattleHandOver::start(const Args& args) {
    MGStage* stage = stageDriver();
    if (stage == nullptr) {
        spdlog::error("battle hand-over: no game root; the battle is not started");
        return false;
    }
    const bool champion = args.mode == Mode::Champion;

    if (platform::EngineServices::current().device().isHandheld()) platform::Time::setTargetFrameRate(45);
    stage->resetRewardTotals();
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) {
        bar->initTopBarGameStart();
    } else {
        spdlog::debug("battle hand-over: no top bar to switch to the battle layout");
    }
    if (!champion) {
        ++UserData::_myAutoBalData.playCount;
        ++UserData::_myAutoBalData.adsCount;
    }
    UserData::_rewardExp = 0;
    // Cleared for every battle but a map stage, so that a wave battle after a stage battle is not
    // taken for that stage.
    UserStageData::_selectStage = args.mode == Mode::Stage ? args.stage : std::nullopt;
    if (champion) Global::_bDuringChampMode = true;

    // The lobby root goes here (its destruction waits for the end of the frame); from now on only
    // registry slots and the game root, which stays, are read.
    if (SceneFlow* flow = GameSceneClass::_gSceneFlow) {
        flow->changeUiGo(eSceneName::Game);
    } else {
        spdlog::error("battle hand-over: no scene manager to show the battle screen");
    }

    if (champion) {
        stage->startChampWave();
    } else {
        if (args.mode == Mode::Endless) UserData::_myWaveData.idx = UserStageData::_ifIdx + endlessPlusIdx();
        stage->startWave(args.loadWave, args.stageLv, args.stageGroup);
    }
    if (UIRootGame* screen = GameSceneClass::_gGameUiRoot.get()) screen->ResetStorageMaxPopup();
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) {
        if (platform::GameObject* option = bar->_topSubOption.get()) option->SetActive(false);
    }
    return true;
}
