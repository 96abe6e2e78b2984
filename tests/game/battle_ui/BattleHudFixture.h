#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIRootGame.h"
#include "battle_ui/UIRootTopBar.h"
#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "lobby/UIRoot.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle_ui/TopBarFixture.h"

// The battle fixture with every game type, the scene manager standing in as a battle, and the UI
// root, the battle screen and the top bar made from their shipped templates on demand.
class BattleHudFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        flow.scene = eSceneName::Game;
        GameSceneClass::_gSceneFlow = &flow;
        root = makeFromUiTemplate<UIRoot>("UIRoot", nullptr);
        Global::_gameStat = eGameStatus::Playing;
    }
    void TearDown() override {
        GameSceneClass::_gSceneFlow = nullptr;
        BattleFixture::TearDown();
    }

    UIRootGame& makeScreen() { return *makeFromUiTemplate<UIRootGame>("UIRootGame", &root->transform()); }
    UIRootTopBar& makeTopBar() {
        return *makeFromUiTemplate<UIRootTopBar>("UISubTopBars", &root->transform());
    }

    FixedSceneFlow flow;
    UIRoot* root = nullptr;
};
