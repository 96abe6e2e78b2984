#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "boot/GameTypes.h"
#include "boot/MGScene.h"
#include "core/registry/GameSceneClass.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"

// A fresh data folder per test, removed after the engine that used it.
struct FreshDataDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("korvane-boot-" + std::to_string(::getpid()) + "-" +
                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    FreshDataDir() { std::filesystem::remove_all(path); }
    ~FreshDataDir() {
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(path);
    }
};

// The game started on the shipped assets exactly as the program starts it, headless.
class BootFixture : public testing::Test {
protected:
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        ASSERT_TRUE(engine.core().scenes().loadNow("MainScene"));
    }

    // Steps frames until pred holds; false when it does not within maxFrames.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine.step();
        }
        return pred();
    }

    bool stepToLobby() {
        return stepUntil([] { return static_cast<bool>(GameSceneClass::_gLobbyUiRoot); });
    }

    // The component type of the screen root MGScene shows now, by its object's first component.
    template <class T>
    static bool showing() {
        platform::Transform* shown = MGScene::instance()._addUiTs.get();
        return shown != nullptr && shown->gameObject().GetComponent<T>() != nullptr;
    }

    FreshDataDir dir;
    platform::HeadlessEngine engine{.seed = 7, .dataDir = dir.path.string()};
};
