/*
 * Drives the loading screen as a chain of coroutines that share _myStat. Each waiting routine
 * loops while _myStat holds its own status, and once that changes NextState starts the next
 * routine by name; DoneState ends the chain by calling MGScene. Start prepares the art, the figure
 * and the tooltip before the chain begins. The global game status is Lodding from Awake until the
 * component is disabled or destroyed. The tooltip position is kept in Environments, so it carries
 * over from one loading screen to the next.
 */
#include "boot/UIRootLoading.h"

#include <string>

#include <spdlog/spdlog.h>

#include "boot/MGScene.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"

namespace {

constexpr const char* kMainScene = "MainScene";

// An index at or past the end leaves everything hidden, and callers use the list's size to ask for
// that.
void showOnly(const std::vector<platform::Ref<platform::GameObject>>& objects, std::size_t shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(false);
    }
    if (shown < objects.size() && objects[shown]) objects[shown]->SetActive(true);
}

}  // namespace

void UIRootLoading::describe(platform::TypeBuilder<UIRootLoading>& t) {
    // The routine names must stay equal to the EnumNames entries plus "State", because NextState
    // builds them from that table.
    t.field("_loadingTypeObj", &UIRootLoading::_loadingTypeObj)
        .field("_loadingTooltipObj", &UIRootLoading::_loadingTooltipObj)
        .field("_spineImg", &UIRootLoading::_spineImg)
        .field("_loadingSpineRes", &UIRootLoading::_loadingSpineRes)
        .routine("NoneState", &UIRootLoading::NoneState)
        .routine("UnloadState", &UIRootLoading::UnloadState)
        .routine("GotoSceneState", &UIRootLoading::GotoSceneState)
        .routine("DoneState", &UIRootLoading::DoneState);
}

void UIRootLoading::Awake() {
    Global::_gameStat = eGameStatus::Lodding;
}

void UIRootLoading::OnDisable() {
    Global::_gameStat = eGameStatus::Playing;
}

void UIRootLoading::OnDestroy() {
    Global::_gameStat = eGameStatus::Playing;
}

void UIRootLoading::Start() {
    _myStat = eLoadingStatus::None;
    showLoadingArt();
    playFigure();
    showNextTooltip();
    NextState();
}

void UIRootLoading::showLoadingArt() {
    const bool known = _gLoadingType >= 0 && _gLoadingType < static_cast<int>(_loadingTypeObj.size());
    if (!known) spdlog::warn("the loading screen has no art {} of {}", _gLoadingType, _loadingTypeObj.size());
    // With two art objects, type 1 shows the second, while type 2 or -1 passes the size 2 and
    // shows none.
    showOnly(_loadingTypeObj, known ? static_cast<std::size_t>(_gLoadingType) : _loadingTypeObj.size());
}

void UIRootLoading::playFigure() {
    if (!_spineImg || _loadingSpineRes.empty()) return;
    const int pick = platform::Random::Range(0, static_cast<int>(_loadingSpineRes.size()));
    _spineImg->setStartingAnimation("Move", true);
    _spineImg->setSkeletonAsset(_loadingSpineRes[pick]);
    _spineImg->initialize();
    // Hidden and shown again so that it restarts.
    _spineImg->gameObject().SetActive(false);
    _spineImg->gameObject().SetActive(true);
}

void UIRootLoading::showNextTooltip() {
    if (_loadingTooltipObj.empty()) return;
    // The count is shared, so it may come from a longer list: a count of 5 with three tooltips
    // starts again at 0.
    if (Environments::_tooltipCount >= static_cast<int>(_loadingTooltipObj.size()))
        Environments::_tooltipCount = 0;
    showOnly(_loadingTooltipObj, static_cast<std::size_t>(Environments::_tooltipCount));
    ++Environments::_tooltipCount;
    if (Environments::_tooltipCount >= static_cast<int>(_loadingTooltipObj.size()))
        Environments::_tooltipCount = 0;
}

void UIRootLoading::NextState() {
    // The status value is used as an index, so the EnumNames entries must stay in value order:
    // Unload is 1 and gives "UnloadState".
    StartCoroutine(
        std::string(platform::EnumNames<eLoadingStatus>::entries[static_cast<int>(_myStat)].first) + "State");
}

platform::Routine UIRootLoading::NoneState() {
    // The status moves on before the loop tests it, so this routine goes straight to UnloadState
    // without waiting a frame.
    _myStat = eLoadingStatus::Unload;
    while (_myStat == eLoadingStatus::None) co_await platform::NextFrame{};
    NextState();
}

platform::Routine UIRootLoading::UnloadState() {
    // Unused assets go at the end of this frame; there is no separate collector to run.
    _unLoadDone = platform::Resources::UnloadUnusedAssets();
    while (_myStat == eLoadingStatus::Unload) {
        if (_unLoadDone.isDone()) _myStat = eLoadingStatus::GotoScene;
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine UIRootLoading::GotoSceneState() {
    spdlog::info("scene: {}", kMainScene);
    _loadLevelDone = platform::SceneManager::LoadSceneAsync(kMainScene);
    _myTimeLimit = 1.0f;
    while (_myStat == eLoadingStatus::GotoScene) {
        _myTimeLimit -= platform::Time::deltaTime();
        // Both conditions must hold: a load done after 0.2 s waits until the full second has
        // passed, and one that takes 3 s moves on as soon as it is seen to be done.
        if (_loadLevelDone.isDone() && _myTimeLimit <= 0) {
            if (_loadLevelDone.failed()) spdlog::error("the scene {} did not load", kMainScene);
            _myStat = eLoadingStatus::Done;
        }
        co_await platform::NextFrame{};
    }
    NextState();
}

platform::Routine UIRootLoading::DoneState() {
    MGScene::instance().changeSceneToMain();
    co_return;
}
