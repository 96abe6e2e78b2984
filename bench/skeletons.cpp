// Advancing 1,000 skeletons whose attack animations raise events every few frames, as a full
// battlefield does: once through the animation states alone, once as components in engine frames.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

using namespace platform;

// Both benchmarks build this many skeletons and pass iterations times this count to
// SetItemsProcessed, so one item is one skeleton moved by one frame and the two item rates can be
// compared.
constexpr int kSkeletons = 1000;

// One "Attack" loop lasts 0.5 s, which is 30 steps of 1/60 s, and holds four events. If each is
// raised once per loop, "events/frame" comes to about 1000 * 4 / 30 = 133, a quick check that
// neither benchmark has lost its events.
SkeletonData attackSkeleton() {
    return SkeletonData::fromJson(Json::parse(R"({
        "slots": [ { "name": "body" }, { "name": "weapon" } ],
        "animations": {
          "Idle": { "duration": 1.0 },
          "Attack": { "duration": 0.5, "events": [
            { "name": "Attack_Start", "time": 0.1 }, { "name": "Attack_End", "time": 0.2 },
            { "name": "Attack_Shoot", "time": 0.3 }, { "name": "AniEnd_Attack", "time": 0.5 } ] } } })"),
                                  "BenchKnight");
}

void AdvanceStates(benchmark::State& state) {
    auto data = std::make_shared<const SkeletonData>(attackSkeleton());
    std::vector<AnimationState> skeletons(kSkeletons);
    long events = 0;
    for (int i = 0; i < kSkeletons; ++i) {
        skeletons[i].setData(data);
        skeletons[i].setEventHandler([&events](const TrackEntry&, const SkeletonEvent&) { ++events; });
        skeletons[i].setAnimation("Attack", true);
        skeletons[i].advance(static_cast<float>(i % 30) / 60.0f);  // staggered, as a battle is
    }
    // The staggering advances above have already run the handlers, so the count starts again here;
    // otherwise those events would be added to the measured frames.
    events = 0;
    for (auto _ : state) {
        for (auto& s : skeletons) s.advance(1.0f / 60.0f);
    }
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(AdvanceStates);

void EngineFrames(benchmark::State& state) {
    HeadlessEngine engine{.frameRate = 60};
    // The library must hold the data before the loop, because each component asks for it by the
    // name "BenchKnight".
    SkeletonLibrary::add(attackSkeleton());
    long events = 0;
    for (int i = 0; i < kSkeletons; ++i) {
        auto skeleton = engine.spawn<SkeletonAnimation>("Monster");
        skeleton->setSkeleton("BenchKnight");
        skeleton->initialize();
        // "AniEnd_Attack" switches the animation, as the end of an attack does in battle.
        SkeletonAnimation* self = skeleton.get();
        skeleton->setEventHandler([&events, self](const TrackEntry&, const SkeletonEvent& e) {
            ++events;
            if (e.name == "AniEnd_Attack") self->SetAnimation("Attack", true);
        });
        skeleton->SetAnimation("Attack", true);
        // Offsets run from 0 to 29/60 s, just under one loop, and go straight to the state so that
        // no engine frame passes during set-up.
        skeleton->state().advance(static_cast<float>(i % 30) / 60.0f);
    }
    events = 0;
    for (auto _ : state) engine.step();
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(EngineFrames);

}  // namespace
