// Cost of one frame of the engine against the number of active objects, each with an Update component
// and a running routine.
#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessEngine.h"

using namespace platform;

namespace {

class Walker : public Component {
public:
    float x = 0;
    int steps = 0;
    Routine walk() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }

protected:
    void Update() override { x += 0.016f; }
};

void BM_Frame(benchmark::State& state) {
    HeadlessEngine engine{.seed = 1};
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto w = engine.spawn<Walker>("Walker");
        w->StartCoroutine(w->walk());
    }
    engine.step();
    for (auto _ : state) engine.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
