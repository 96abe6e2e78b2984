#pragma once

// The battlefield the battle benchmarks share: a headless engine on the shipped data under
// assets/, a saved-state store of its own in the temporary folder (gone afterwards), every game
// type registered and the shipped templates by kind. A benchmark adds its own templates, then
// enters the lobby, which makes the pool and the game root. The field is built in BattleBench.cpp,
// compiled once for all benchmarks.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/registry/ePrefabs.h"
#include "platform/engine/HeadlessEngine.h"

// A character's areas: its attack area (off until it strikes) and the area it is hit in.
constexpr const char* kBenchAreas = R"([
    {"name": "AttackCollider", "active": false, "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "AttackCollider", "_colPos": [0.5, 0.5], "_colSize": [1, 1]}}]},
    {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [0.8, 1]}}]}])";

class BenchBattlefield {
public:
    explicit BenchBattlefield(const std::string& name);
    ~BenchBattlefield();
    BenchBattlefield(const BenchBattlefield&) = delete;
    BenchBattlefield& operator=(const BenchBattlefield&) = delete;

    // The template of that kind replaced by one compiled from the text.
    void addTemplate(ePrefabs kind, const std::string& name, const std::string& json);
    // The pool and then the game root, from their templates, as entering the lobby makes them.
    void enterLobby();
    // The deck's heroes leave their waiting state, as the battle screen has them do when it opens.
    static void readyHeroes();

    platform::HeadlessEngine engine{
        .seed = 1, .frameRate = 50, .assets = std::string(KORVANE_SOURCE_DIR) + "/assets"};

private:
    std::filesystem::path store_;
};

// A castle side as a saved state: the gate level (0 leaves the store's), the minion levels (a bowman level
// makes that many bowmen up to 9, a footman level that many footmen up to 5, a bomb man or catapult level
// above 1 makes two), the tower and hero decks, and every barrack line.
struct CastleSave {
    int gateLevel = 0;
    int bowmanLevel = 9;
    int footmanLevel = 9;
    int bombmanLevel = 9;
    int catapultLevel = 9;
    std::vector<ePrefabs> towers = {ePrefabs::RedCannon1,   ePrefabs::RedMeteor1,
                                    ePrefabs::BlueFrost1,   ePrefabs::BlueBalista1,
                                    ePrefabs::YellowStorm1, ePrefabs::YellowLightning1};
    std::vector<ePrefabs> heroes = {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Priest,
                                    ePrefabs::Archer};
    int towerLevel = 10;
    int heroLevel = 10;
    // The castle side's kinds on unit templates of the bench's own; otherwise the shipped ones.
    bool benchTemplates = true;
};

// Writes the save and, for bench templates, replaces the side's templates; the side is built when the
// lobby is entered. The default is the full side: 9 bowmen, 5 footmen, 2 bomb men, 2 catapults, 6
// level-10 towers and 5 level-10 heroes.
void fillCastleSide(BenchBattlefield& field, const CastleSave& save = {});

// Steps the field one frame an iteration; reports game seconds per wall second and the longest frame.
template <class Field>
void stepAndReport(benchmark::State& state, Field& field, float playSpeed, int frameRate) {
    double peak = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        field.step();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
        peak = std::max(peak, took.count());
    }
    const double gameSeconds = static_cast<double>(state.iterations()) * playSpeed / frameRate;
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["peak_frame_us"] = peak;
}
