#pragma once

#include <vector>

#include "battle_ui/UIRootGame.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/SceneFlow.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"

// Where the scene manager says the game is; a scene change asked of it is only kept. A screen change
// is kept and logged as the scene manager logs it, and one to the battle makes the battle screen from
// its shipped template when no battle screen is registered (a test's own screen stays).
struct FixedSceneFlow : SceneFlow {
    eSceneName scene = eSceneName::Lobby;
    std::vector<eSceneName> changes;
    std::vector<eSceneName> screens;
    eSceneName curScene() const override { return scene; }
    void changeSceneWithLoading(eSceneName inScene) override { changes.push_back(inScene); }
    void changeUiGo(eSceneName inScene) override {
        screens.push_back(inScene);
        platform::EventLog::record("screen", "UIRoot" + EnumName(inScene));
        if (inScene != eSceneName::Game || GameSceneClass::_gGameUiRoot) return;
        if (auto made = platform::Resources::Load<platform::Template>("Prefabs/UI/UIRootGame"))
            platform::Instantiate(*made);
    }
};
