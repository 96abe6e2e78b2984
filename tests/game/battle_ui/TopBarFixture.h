/*
 * Makes UI objects from shipped templates and gives tests a lobby with a UI root, a small set of
 * tables and an engine without a display. Set-up loads the tables, installs the engine core,
 * registers the game types and only then makes the root, which becomes the parent of the top bar.
 * The scene flow and game status live in globals shared with the code under test.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_ui/UIRootTopBar.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/ePrefabs.h"
#include "lobby/UIRoot.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "tests/game/FixedSceneFlow.h"
#include "tests/game/core/saved/SaveFixture.h"

// An object made from the shipped template Prefabs/UI/<name>, and its component T.
template <class T>
T* makeFromUiTemplate(const std::string& name, platform::Transform* parent) {
    auto original = platform::Resources::Load<platform::Template>("Prefabs/UI/" + name);
    // A missing template fails the test but does not stop it, because the fatal ASSERT macros need
    // a function that returns void. The caller gets null instead.
    EXPECT_TRUE(original) << name;
    if (!original) return nullptr;
    T* made = platform::Instantiate(*original, parent, false).GetComponent<T>();
    EXPECT_NE(made, nullptr) << name;
    return made;
}

// The UI root and the top bar made from their shipped templates over a few rows: workers pay from
// 600 s away, an advert adds 5 stamina, the three stamina packs, stamina 30 at most.
class TopBarFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        loadTablesFromText(kTopBarTables);
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        for (ePrefabs kind : {ePrefabs::UIEnergyPopup, ePrefabs::UISimpleAlert})
            Global::_prefabDic[kind] =
                platform::Resources::Load<platform::Template>("Prefabs/UI/" + EnumName(kind));
        // The global only borrows the fixture's own flow, so TearDown sets it back to null before
        // that member is destroyed.
        GameSceneClass::_gSceneFlow = &flow;
        root = make<UIRoot>("UIRoot", nullptr);
        // Set after the root is made, so whatever status its creation leaves is replaced by a game
        // in play in the gate lobby.
        Global::_gameStat = eGameStatus::Playing;
        Global::_nowGameMode = eNowGameMode::GateLobby;
    }
    void TearDown() override {
        GameSceneClass::_gSceneFlow = nullptr;
        SaveFixture::TearDown();
    }

    template <class T>
    T* make(const std::string& name, platform::Transform* parent) {
        return makeFromUiTemplate<T>(name, parent);
    }

    UIRootTopBar& makeTopBar() {
        UIRootTopBar* bar = make<UIRootTopBar>("UISubTopBars", &root->transform());
        // One frame runs before the bar is handed over, so tests start from its state after a
        // first update.
        engine.step();
        return *bar;
    }

    // Each row names its schema in _gdeSchema. The three Goods rows are the stamina packs, with
    // BasicVal amounts of 30, 150 and 400.
    static constexpr const char* kTopBarTables = R"({
        "Reward": {"_gdeSchema": "Reward", "UpgradeVal": [0.5, 4.0]},
        "Extra": {"_gdeSchema": "ExtraValue", "StorageCnt": 1000, "WorkerTime": 600},
        "EtcStage": {"_gdeSchema": "EtcStage", "BaseStamina": 30, "TimeStamina": 600, "EnergyAddCnt": 5},
        "EtcValues": {"_gdeSchema": "EtcValues", "KeyBasicCnt": 5, "KeyUpMaxCnt": 2, "KeyCoolTime": 900},
        "Goods_25": {"_gdeSchema": "Shop", "Index": 25, "Name": "energy_1", "Price": 0.99, "BasicVal": [30]},
        "Goods_26": {"_gdeSchema": "Shop", "Index": 26, "Name": "energy_2", "Price": 3.99, "BasicVal": [150]},
        "Goods_27": {"_gdeSchema": "Shop", "Index": 27, "Name": "energy_3", "Price": 9.99, "BasicVal": [400]}
    })";

    FixedSceneFlow flow;
    // The seed and frame rate are fixed, so runs repeat and one step is a sixtieth of a second.
    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
    UIRoot* root = nullptr;
};
