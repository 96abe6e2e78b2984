// The wave builder over the shipped tables: the group count and the groups of every wave from 1 to
// 1000, as every battle start computes them.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "battle/managers/MGWave.h"
#include "core/saved/UserData.h"
#include "core/tables/DBLoader.h"
#include "online/MGNetwork.h"
#include "platform/tables/TableReader.h"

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

}  // namespace
