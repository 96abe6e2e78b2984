// The korvane program: reads the options, starts the engine on the assets' first scene and runs the
// frame loop with the driver the options ask for.
#include <spdlog/spdlog.h>

#include <unistd.h>
#include <atomic>
#include <climits>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "app/AppOptions.h"
#include "boot/GameTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Frontend.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/EngineServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"

namespace {

// Written by the signal handler and read by the Input hook in main, hence atomic.
std::atomic<bool> interrupted{false};

// The environment with --build-type laid over KORVANE_BUILD_TYPE (the setting build.type).
platform::Settings::EnvLookup buildTypeOver(platform::Settings::EnvLookup env, const std::string& buildType) {
    // Without --build-type the lookup is handed back as it came, and the environment variable
    // keeps its say.
    if (buildType.empty()) return env;
    // Both values are captured by value, because the lookup outlives this call. Only the build
    // type's own variable is answered here; other names go on to the wrapped lookup.
    return [env = std::move(env), buildType](const std::string& name) -> std::optional<std::string> {
        if (name == platform::Settings::environmentName("build.type")) return buildType;
        return env(name);
    };
}

// Does no more than raise the flag: engine calls and logging are not allowed inside a signal
// handler, so the quit is left to the frame loop.
void onSignal(int) {
    interrupted = true;
}

std::filesystem::path executableDir() {
    // The error_code form does not throw when the link cannot be read; the current directory then
    // stands in for the program's folder.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Used both for listing the notifications and for the engine's configuration, so the two look in
// the same place.
std::filesystem::path dataDirectory(const AppOptions& o) {
    return o.dataDir.empty() ? platform::store::PreferenceStore::DefaultDataDir()
                             : std::filesystem::path(o.dataDir);
}

// Headless: fixed steps as fast as the machine goes, until the limit or a quit.
int runHeadless(platform::Engine& engine, const AppOptions& o) {
    // A limit is filled in only when its option was given, so the 0 that AppOptions starts with is
    // never taken for a limit of zero frames.
    platform::HeadlessDriver::Limits limits;
    if (o.framesGiven) limits.frames = o.frames;
    if (o.secondsGiven) limits.seconds = o.seconds;
    std::int64_t frames = platform::HeadlessDriver::run(engine, limits);
    spdlog::info("ran {} frames ({:.3f} s)", frames, engine.time().unscaledTime());
    return 0;
}

// --screenshot: fixed steps like --headless (one frame unless --frames says more), then the last frame
// drawn by the software renderer into a PNG, without a display.
int runScreenshot(platform::Engine& engine, const AppOptions& o) {
    platform::HeadlessDriver::Limits limits;
    limits.frames = o.framesGiven ? o.frames : 1;
    // Replaces the frame limit set above, which would otherwise end the run after one frame:
    // --seconds 2 gives no frame limit and 2 seconds.
    if (o.secondsGiven) limits = {std::nullopt, o.seconds};
    // The frames run before the frontend is loaded, so a missing module is reported only after the
    // whole run.
    platform::HeadlessDriver::run(engine, limits);
    std::string error;
    platform::Frontend* frontend = platform::Frontend::load(error);
    if (!frontend) {
        std::cerr << "korvane: no screenshot without the frontend module: " << error << "\n";
        return 1;
    }
    if (!frontend->saveScreenshot(engine, o.screenshot)) return 1;
    spdlog::info("frame {} written to {}", engine.time().frameCount(), o.screenshot);
    return 0;
}

// The window: 1280 x 720, resizable, in real time until it is closed or a limit is reached.
int runWindow(platform::Engine& engine, const AppOptions& o) {
    std::string error;
    platform::Frontend* frontend = platform::Frontend::load(error);
    if (!frontend) {
        std::cerr << "korvane: no window without the frontend module: " << error << "\n";
        return 2;
    }
    platform::RealTimeDriver::Limits limits;
    if (o.framesGiven) limits.frames = o.frames;
    if (o.secondsGiven) limits.seconds = o.seconds;
    const int status = frontend->runWindow(engine, limits);
    // Status 2 stands for no window, as in the branch above for the missing module; it is
    // explained here and still becomes the exit status.
    if (status == 2) {
        std::cerr << "korvane: no window can be opened here; run with --headless or --screenshot FILE.png\n";
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions o;
    if (std::optional<int> status = parseAppOptions(argc, argv, o)) return *status;
    // Answered before the assets are looked for, so the list can be printed without an assets
    // folder and without starting an engine.
    if (o.notifications) {
        platform::LocalNotifications::printPending(dataDirectory(o), std::cout);
        return 0;
    }

    std::filesystem::path assets =
        o.assets.empty() ? executableDir() / "assets" : std::filesystem::path(o.assets);
    // With the error_code a path that cannot be examined counts as no directory and gets the
    // message below instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        std::cerr << "korvane: no assets folder at " << assets.string() << " (give one with --assets DIR)\n";
        return 1;
    }
    std::string settingsError;
    std::optional<platform::Settings> settings = platform::Settings::load(
        {assets / "settings.json",
         o.config.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.config)},
        settingsError, buildTypeOver(platform::Settings::systemEnvironment(), o.buildType));
    if (!settings) {
        std::cerr << "korvane: " << settingsError << "\n";
        return 1;
    }
    std::string firstScene = settings->text("engine.firstScene");
    if (firstScene.empty()) {
        std::cerr << "korvane: " << (assets / "settings.json").string()
                  << " names no first scene (engine.firstScene)\n";
        return 1;
    }

    const std::int64_t frameRate = settings->integer("engine.targetFrameRate", 60);
    // The setting is a 64-bit number while the engine takes an int, so the range is checked before
    // the cast further down: 3000000000 would not fit.
    if (frameRate < INT_MIN || frameRate > INT_MAX) {
        std::cerr << "korvane: the target frame rate " << frameRate
                  << " (engine.targetFrameRate) is out of range; 0 or less means 60\n";
        return 1;
    }
    const std::string buildType = settings->text("build.type");
    // CLI11 has already checked --build-type; this catches a wrong value from a settings file or
    // the environment. An empty one is allowed and is logged as LIVE.
    if (!buildType.empty() && buildType != "TEST" && buildType != "LIVE") {
        std::cerr << "korvane: the build type \"" << buildType << "\" ("
                  << platform::Settings::environmentName("build.type")
                  << ", build.type) is neither TEST nor LIVE\n";
        return 1;
    }
    spdlog::info("build type: {}", buildType == "TEST" ? "TEST (development)" : "LIVE");

    platform::EngineConfig config;
    // The flag decides, not the value, so --seed 0 is a real seed. A fresh seed has the 32 bits
    // random_device yields, while --seed takes 64.
    config.seed = o.seedGiven ? o.seed : std::random_device{}();
    config.targetFrameRate = static_cast<int>(frameRate);
    config.assetsRoot = assets;
    config.dataDir = dataDirectory(o);
    if (!o.lang.empty()) config.language = o.lang;
    // The settings are moved away here, so everything needed from them was copied out above; later
    // reads go through engine.settings().
    config.settings = std::move(*settings);
    platform::Engine engine(config);
    platform::PlatformRuntime::install(engine);
    // The types go into the registry before the first scene is loaded, so that the scene's
    // components can be found there.
    GameTypes::registerAll();
    if (!engine.scenes().loadNow(firstScene)) {
        std::cerr << "korvane: the first scene \"" << firstScene << "\" cannot be loaded\n";
        return 1;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The hook refers to the engine, and the token is declared after it, so the token is destroyed
    // first when main returns.
    platform::HookToken stopOnSignal = engine.hooks().add(platform::FramePhase::Input, [&engine] {
        if (interrupted) engine.requestQuit();
    });
    if (o.headless || !o.screenshot.empty()) {
        // Nobody watches a headless run's adverts: they close at once unless the setting says otherwise.
        platform::AdScripts& adverts = platform::EngineServices::current().adverts().scripts();
        // One setting serves both kinds of advert, and a --screenshot run follows it too.
        adverts.rewarded.showSeconds = adverts.interstitial.showSeconds =
            engine.settings().number("adverts.headlessShowSeconds", 0);
    }
    // Comes before the headless choice, so --screenshot together with --headless still writes the
    // picture.
    if (!o.screenshot.empty()) return runScreenshot(engine, o);
    return o.headless ? runHeadless(engine, o) : runWindow(engine, o);
}
