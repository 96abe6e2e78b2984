// Cost per routine resume, and of starting and stopping one, in the engine's routine phase.
#include <benchmark/benchmark.h>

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

}  // namespace
