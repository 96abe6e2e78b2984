// Two moments of the road between the lobby and a battle, on the game booted headless from the
// shipped assets: the return to the lobby (from the result panel's scene change until the lobby's
// first frame has run, the frames in which the loading screen only waits out its one-second minimum
// left out), and the battle hand-over (from the press of Battle through the first battle frame).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <spdlog/spdlog.h>

#include "boot/GameTypes.h"
#include "boot/MGScene.h"
#include "boot/UIRootLoading.h"
#include "core/registry/GameSceneClass.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiDriver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct DataDir {
    fs::path path = fs::temp_directory_path() / ("korvane-bench-entry-" + std::to_string(::getpid()));
    DataDir() { fs::remove_all(path); }
    ~DataDir() {
        platform::store::PlayerPrefs::Close();
        fs::remove_all(path);
    }
};

template <class T>
T* shown() {
    platform::Transform* root = MGScene::instance()._addUiTs.get();
    return root != nullptr ? root->gameObject().GetComponent<T>() : nullptr;
}

// Booted once: the game's registries are process-wide, and each benchmark function runs several times.
struct Road {
    DataDir dir;
    platform::HeadlessEngine engine{.seed = 7,
                                    .assets = (fs::path(KORVANE_SOURCE_DIR) / "assets").string(),
                                    .dataDir = dir.path.string()};
    platform::UiDriver driver{engine.core()};
    bool reached = false;

    Road() {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        if (!engine.core().scenes().loadNow("MainScene")) return;
        for (int i = 0; i < 1200 && !GameSceneClass::_gLobbyUiRoot; ++i) engine.step();
        reached = static_cast<bool>(GameSceneClass::_gLobbyUiRoot);
        settle();
        // Each scene change logs its steps; twenty of them would bury the figures.
        spdlog::set_level(spdlog::level::warn);
    }

    // The lobby's entry tweens and routines end within a few seconds.
    void settle() { engine.stepSeconds(3); }

    // A frame in which the loading screen has its scene and only counts down its minimum.
    static bool onlyWaiting() {
        const UIRootLoading* loading = shown<UIRootLoading>();
        return loading != nullptr && loading->_myStat == eLoadingStatus::GotoScene &&
               loading->_loadLevelDone.isDone() &&
               loading->_myTimeLimit - static_cast<float>(platform::Time::deltaTime()) > 0;
    }

    // The scene change the result panel asks for, until the lobby has run its first frame; the
    // seconds of the frames that did more than wait.
    double returnToTheLobby() {
        double seconds = 0;
        auto timed = [&](auto&& work) {
            const auto start = Clock::now();
            work();
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        timed([] { MGScene::instance().changeSceneWithLoading(eSceneName::Lobby); });
        for (int i = 0; i < 600 && shown<UIRootLobby>() == nullptr; ++i) {
            if (onlyWaiting()) {
                engine.step();
            } else {
                timed([&] { engine.step(); });
            }
        }
        timed([&] { engine.step(); });
        return seconds;
    }

    // The press of Battle and the first battle frame.
    double handOver() {
        const auto start = Clock::now();
        driver.press("UIRoot/UIRootLobby/Battle");
        engine.step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

Road& road() {
    static Road made;
    return made;
}

enum class Timed { HandOver, Return };

// Lobby, battle, lobby again, every iteration; the iteration's time is the leg asked for.
void roundTrips(benchmark::State& state, Timed timed) {
    Road& r = road();
    if (!r.reached) {
        state.SkipWithError("the lobby was not reached");
        return;
    }
    for (auto _ : state) {
        const double handOver = r.handOver();
        if (!GameSceneClass::_gGameUiRoot) {
            state.SkipWithError("no battle started");
            return;
        }
        const double back = r.returnToTheLobby();
        if (!GameSceneClass::_gLobbyUiRoot) {
            state.SkipWithError("the lobby was not reached again");
            return;
        }
        state.SetIterationTime(timed == Timed::HandOver ? handOver : back);
        r.settle();
    }
}

void BM_ReturnToTheLobby(benchmark::State& state) {
    roundTrips(state, Timed::Return);
}
BENCHMARK(BM_ReturnToTheLobby)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_BattleHandOver(benchmark::State& state) {
    roundTrips(state, Timed::HandOver);
}
BENCHMARK(BM_BattleHandOver)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
