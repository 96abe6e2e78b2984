#pragma once

#include <utility>
#include <vector>

#include "core/registry/GameSceneClass.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

enum class eLoadingStatus : int { None = 0, Unload = 1, GotoScene = 2, Done = 3 };

// The loading screen's root: unloads unused assets, then loads "MainScene" in the background and
// hands over to the scene manager once the load is done and at least a second of game time has
// passed. One routine per state, started by the state's name followed by "State".
class UIRootLoading : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootLoading>& t);

    // Which loading art to show: 0 normal, 1 after a Return.
    static inline int& _gLoadingType = GameSceneClass::_gLoadingType;

    eLoadingStatus _myStat = eLoadingStatus::None;
    platform::AsyncOperation _unLoadDone;
    platform::AsyncOperation _loadLevelDone;
    float _myTimeLimit = 1.0f;
    std::vector<platform::Ref<platform::GameObject>> _loadingTypeObj;
    std::vector<platform::Ref<platform::GameObject>> _loadingTooltipObj;
    platform::Ref<platform::SkeletonGraphic> _spineImg;
    std::vector<platform::SkeletonAsset> _loadingSpineRes;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void NextState();
    void showLoadingArt();
    void playFigure();
    void showNextTooltip();

    platform::Routine NoneState();
    platform::Routine UnloadState();
    platform::Routine GotoSceneState();
    platform::Routine DoneState();
};

template <>
struct platform::EnumNames<eLoadingStatus> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0}, {"Unload", 1}, {"GotoScene", 2}, {"Done", 3}};
};
