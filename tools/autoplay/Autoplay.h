#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/autoplay/AutoplaySaves.h"

namespace platform {
class Engine;
}

// A whole game played without a finger: the real assets and the normal start-up, headless, from the
// title through the lobby into battles, pressing what a player presses, with watchdogs on the way.
struct AutoplayOptions {
    enum class Mode {
        // The lobby's Battle button, again after every return to the lobby.
        Endless,
        // A map stage, to its first result.
        Stage,
        // A champion fight, to its first result.
        Champion,
    };

    int waves = 10;
    std::uint64_t seed = 1;
    Mode mode = Mode::Endless;
    int stage = 1;
    // A ChampWave row, by its key (BOSS_STAGE1) or its Index.
    std::string champion;
    AutoplaySave save = AutoplaySave::Fresh;
    // The battle's time scale: 1, 1.5, 2.5 or 3.
    float speed = 1.5f;
    std::filesystem::path assets;
    // Missing or empty: the run writes its own save there.
    std::filesystem::path dataDir;
    // Where the event log is written, line by line; empty for none.
    std::filesystem::path eventLog;
    struct Screenshot {
        double gameSeconds = 0;
        std::filesystem::path file;
    };
    std::vector<Screenshot> screenshots;
    // TEST or LIVE over the assets' settings; empty keeps them.
    std::string buildType;
    // Whether an interstitial advert loads; none keeps the settings.
    std::optional<bool> interstitialFill;
    // Called once, when the lobby first stands, before Battle is pressed.
    std::function<void(platform::Engine&)> inLobby;
};

struct AutoplayResult {
    // 0 when every wave ran with the watchdogs and invariants quiet, 1 on a fault.
    int status = 0;
    std::string fault;
    std::uint64_t hash = 0;
    std::int64_t frames = 0;
    double gameSeconds = 0;
    int wavesPlayed = 0;
    int wavesWon = 0;
    std::vector<std::string> waveLines;
};

// The time scales the speed button offers and the button's index of each; none for another value.
std::optional<int> autoplaySpeedIndex(float timeScale);

// Plays the game as the options say, printing each wave's line and the closing line to `out`.
AutoplayResult runAutoplay(const AutoplayOptions& options, std::ostream& out);

// "hash <16 lowercase hex digits> frames <n> game-seconds <s>".
std::string autoplayClosingLine(const AutoplayResult& result);
