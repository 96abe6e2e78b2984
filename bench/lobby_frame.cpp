// Cost of one frame of the idle lobby: the game booted headless on the shipped assets, through the
// title and loading screens, with nothing left to do but run its frame loop.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "boot/GameTypes.h"
#include "core/registry/GameSceneClass.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

struct DataDir {
    fs::path path = fs::temp_directory_path() / ("korvane-bench-lobby-" + std::to_string(::getpid()));
    DataDir() { fs::remove_all(path); }
    ~DataDir() {
        platform::store::PlayerPrefs::Close();
        fs::remove_all(path);
    }
};

// Booted once: the game's registries are process-wide, and the benchmark function runs several times.
struct Lobby {
    DataDir dir;
    platform::HeadlessEngine engine{.seed = 7,
                                    .assets = (fs::path(KORVANE_SOURCE_DIR) / "assets").string(),
                                    .dataDir = dir.path.string()};
    bool reached = false;

    Lobby() {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        if (!engine.core().scenes().loadNow("MainScene")) return;
        for (int i = 0; i < 1200 && !GameSceneClass::_gLobbyUiRoot; ++i) engine.step();
        reached = static_cast<bool>(GameSceneClass::_gLobbyUiRoot);
        // The lobby's entry tweens and routines end within a few seconds.
        engine.stepSeconds(10);
    }
};

void BM_IdleLobbyFrame(benchmark::State& state) {
    static Lobby lobby;
    if (!lobby.reached) {
        state.SkipWithError("the lobby was not reached");
        return;
    }
    for (auto _ : state) lobby.engine.step();
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
