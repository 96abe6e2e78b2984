// Cost per routine resume, and of starting and stopping one, in the engine's routine phase.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/HeadlessEngine.h"

using namespace platform;

namespace {

class Host : public Component {};

Routine loop(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

void BM_RoutineResume(benchmark::State& state) {
    HeadlessEngine engine;
    auto host = engine.spawn<Host>("Host");
    int counter = 0;
    for (int64_t i = 0; i < state.range(0); ++i) host->StartCoroutine(loop(counter));
    for (auto _ : state) engine.step();
    // Items are resumes; the per-item time is the cost of one resume with the frame's share.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

void BM_RoutineStartStop(benchmark::State& state) {
    HeadlessEngine engine;
    auto host = engine.spawn<Host>("Host");
    int counter = 0;
    for (auto _ : state) {
        RoutineHandle h = host->StartCoroutine(loop(counter), "Loop");
        host->StopCoroutine("Loop");
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_RoutineStartStop);

// A frame in which each of `range` components hands a next-frame call on, as a status runner refreshing
// its effects does: the cost of one call from start to end, with the frame's share.
void BM_CallNextFrame(benchmark::State& state) {
    HeadlessEngine engine;
    std::vector<Host*> hosts;
    for (int64_t i = 0; i < state.range(0); ++i) hosts.push_back(engine.spawn<Host>("Host").get());
    int counter = 0;
    for (auto _ : state) {
        for (Host* host : hosts) host->CallNextFrame([&counter] { ++counter; }, "breakRoutine");
        engine.step();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CallNextFrame)->Arg(1000);

}  // namespace
