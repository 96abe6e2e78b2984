#include "battle_ui/UIRootTopBar.h"

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/UIStamina.h"
#include "core/enums/eWorkerType.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "core/util/Util.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

void UIRootTopBar::describe(platform::TypeBuilder<UIRootTopBar>& t) {
    t.field("_uiStamina", &UIRootTopBar::_uiStamina)
        .field("_pausePopupObj", &UIRootTopBar::_pausePopupObj)
        .field("_buffBarObj", &UIRootTopBar::_buffBarObj)
        .field("_bossHpBarObj", &UIRootTopBar::_bossHpBarObj)
        .field("_topSubOption", &UIRootTopBar::_topSubOption);
}

void UIRootTopBar::Awake() {
    GameSceneClass::_gTopBarUiRoot = this;
    if (_pausePopupObj) {
        _pauseTrm = _pausePopupObj->GetComponent<platform::RectTransform>();
        placePausePanel(false);
    }
}

void UIRootTopBar::placePausePanel(bool shown) {
    if (!_pauseTrm) return;
    const platform::Vector2 offset = shown ? platform::Vector2{0.0f, 0.0f} : Environments::_screenHalf;
    _pauseTrm->setOffsetMin(offset);
    _pauseTrm->setOffsetMax(offset);
}

void UIRootTopBar::setGameStatus() {
    if (Global::_gameStat != eGameStatus::Playing) {
        Global::_gameStat = eGameStatus::Playing;
        PlaySpeedChanger::Set(PlaySpeedChanger::lastSpeed());
        placePausePanel(false);
        if (_pausePopupObj) _pausePopupObj->SetActive(false);
    } else {
        Global::_gameStat = eGameStatus::Paused;
        platform::Time::setTimeScale(0.0f);
        if (_pausePopupObj) _pausePopupObj->SetActive(true);
        placePausePanel(true);
    }
}

void UIRootTopBar::TownRewardCheck() {
    Util::CallFuncAfterTime(
        1.0f,
        [] {
            const int workers = UserTownData::GetWorkerUpgradeCnt(eWorkerType::JewelWorker) +
                                UserTownData::GetWorkerUpgradeCnt(eWorkerType::GoldWorker) +
                                UserTownData::GetWorkerUpgradeCnt(eWorkerType::WoodWorker);
            const int away = Util::GetUnixTime() - UserTownData::_outUnixTime;
            const int workerTime =
                DBLoader::extraValDts().empty() ? 0 : DBLoader::extraValDts().front().WorkerTime();
            if (UserTownData::_outUnixTime != 0 && workers > 0 && away >= workerTime) {
                // The leaving time is what the reward is paid from: it stays until a reward
                // popup exists to pay it.
                spdlog::info("offline town reward of {} s is due; no reward popup to show it yet", away);
                return;
            }
            UserTownData::SetOutTime(0);
        },
        nullptr);
}
