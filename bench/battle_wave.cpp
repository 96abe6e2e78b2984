// The wave builder over the shipped tables: the group count and the groups of every wave from 1 to
// 1000, as every battle start computes them. And whole headless waves of the shipped tables, with
// probe monsters of every wave kind, against a full castle side and twenty probe guards that kill
// them, at play speed 1 and 3: each wave runs from its start to its follow-up, and the next one
// starts as in automatic battle.
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "bench/BattleBench.h"

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/managers/MGWave.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEAutoWaveData.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/engine/Time.h"
#include "platform/tables/TableReader.h"
#include "tests/game/battle/ProbeCharacter.h"

namespace {

void loadShippedTables() {
    static bool loaded = false;
    if (loaded) return;
    spdlog::set_level(spdlog::level::err);
    platform::TableReader reader(std::filesystem::path(KORVANE_SOURCE_DIR) / "assets");
    MGNetwork().LoadTables(reader);
    loaded = true;
}

void BM_InitAutoWaveData1To1000(benchmark::State& state) {
    loadShippedTables();
    MGWave wave;
    for (auto _ : state) {
        UserData::_myWaveData = {};
        UserData::_myWaveData.monSpwanType = 1;
        for (int w = 1; w <= 1000; ++w) {
            UserData::_myWaveData.idx = w;
            wave.SetNextWaveGroupNum();
            wave.InitAutoWaveData();
            benchmark::DoNotOptimize(wave.monMaxNumInWave);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["us_per_wave"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InitAutoWaveData1To1000)->Unit(benchmark::kMillisecond);

// The guards' swing reaches up to the flying monsters.
constexpr const char* kGuardAreas = R"([
    {"name": "AttackCollider", "active": false, "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "AttackCollider", "_colPos": [0.5, 3], "_colSize": [1.5, 8]}}]},
    {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [0.8, 1]}}]}])";

// The battlefield of a wave: the shipped tables, the full castle side and the guards, wave 100.
class WaveField : public BenchBattlefield {
public:
    static constexpr int kWave = 100;
    static constexpr int kFrameRate = 45;
    static constexpr int kGuards = 20;

    explicit WaveField(float playSpeed) : BenchBattlefield("wave") {
        probe::registerProbe();
        fillCastleSide(*this);
        for (const GDEAutoWaveData& row : DBLoader::autoWaveDts()) addProbe(row.Kind(), kBenchAreas);
        addProbe("SlimeWarrior", kGuardAreas);
        enterLobby();
        engine.core().time().setTargetFrameRate(kFrameRate);
        for (int i = 0; i < kGuards; ++i) {
            auto* guard = static_cast<CONCharacter*>(
                game()._gTeamManager->createTeamCharacter(ePrefabs::SlimeWarrior, eTeam::Team1));
            const platform::Vector3 at = guard->transform().position();
            // Posted ahead of the castle side, where the monsters come in.
            guard->setPosition(11.0f + 0.1f * static_cast<float>(i), at.y, at.z);
            // Out of reach of the monsters; one blow kills, and a swing strikes every monster it meets.
            guard->_myCharDt._myDeltaStat._deltaHP = 1e7f;
            guard->_myCharDt._myDeltaStat._deltaAttackDamage = 1e5f;
            guard->_myCharDt._myDeltaStat._deltaAttackMaxCount = 100;
            // They hold their posts: a guard walking after the monsters would leave the castle open.
            guard->_myCharDt._baseMoveSpeed = 0;
        }
        platform::Time::setTimeScale(playSpeed);
        startNextWave();
    }

    MGGame& game() const { return *GameSceneClass::_gMGGame; }
    MGStage& stage() const { return *game()._gStageManager; }

    // One frame; after a wave's follow-up the next wave starts.
    void step() {
        engine.step();
        if (stage()._bWinTeamDone) {
            startNextWave();
            ++waves;
        }
    }

    int waves = 0;

private:
    void startNextWave() {
        UserData::_myWaveData.idx = kWave;
        MGGameStatistics::instance().initData();
        stage().initStageByAutoBattle();
        stage().startWave();
    }
    void addProbe(const std::string& name, const std::string& areas) {
        const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(name);
        if (!row) return;
        addTemplate(static_cast<ePrefabs>(row->Index()), name, probe::probeJson(name, "ProbeMelee", areas));
    }
};

void BM_HeadlessWave(benchmark::State& state) {
    const auto playSpeed = static_cast<float>(state.range(0));
    WaveField field(playSpeed);
    stepAndReport(state, field, playSpeed, WaveField::kFrameRate);
    state.counters["waves"] = field.waves;
}
BENCHMARK(BM_HeadlessWave)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
