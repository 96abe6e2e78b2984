/*
 * Drives a HeadlessEngine frame by frame and compares what ran with what was expected. Callbacks
 * registered with FrameHooks live as long as their HookToken, so the tests keep tokens in scope
 * and drop them to unregister. Strings logged by callbacks and components show the order of
 * phases, while fixed frame rates and seeds make times and random draws repeatable. The later
 * tests cover the headless driver, tagged delayed calls, and services that belong to one engine
 * and follow the engine that is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessDriver.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/sched/Scheduler.h"

using namespace platform;

namespace {

// Writes one word for each hook or routine pass into a vector it does not own. The test must set
// log before the first frame or routine pass, since the pointer starts null and is used unchecked.
class Logger : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Routine each() {
        for (;;) {
            log->push_back("routine");
            // Gives up control until the next frame; without it the endless loop would never
            // return to the engine.
            co_await NextFrame{};
        }
    }

protected:
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};

}  // namespace

TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
    HeadlessEngine engine;
    std::vector<std::string> log;
    FrameHooks& hooks = engine.core().hooks();
    std::vector<HookToken> tokens;
    // Each callback keeps a reference to the log and a copy of the pointer to its literal, so it
    // stays valid after note returns.
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    // Registered from the last phase to the first, and the two Input callbacks with the higher
    // order first, so registration order alone could not produce the expected sequence.
    tokens.push_back(hooks.add(FramePhase::FrameEnd, note("frame end")));
    tokens.push_back(hooks.add(FramePhase::AfterLate, note("after late")));
    tokens.push_back(hooks.add(FramePhase::Tweens, note("tweens")));
    tokens.push_back(hooks.add(FramePhase::Network, note("network")));
    tokens.push_back(hooks.add(FramePhase::Input, note("input b"), 1));
    tokens.push_back(hooks.add(FramePhase::Input, note("input a"), -1));
    auto logger = engine.spawn<Logger>();
    logger->log = &log;
    logger->StartCoroutine(logger->each());
    // Drops whatever the setup wrote, so the comparison covers exactly one frame.
    log.clear();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input a", "input b", "network", "start", "update", "tweens",
                                             "routine", "late", "after late", "frame end"}));
    log.clear();
    tokens.clear();  // dropping the tokens unregisters
    engine.step();
    // "start" is missing because Start runs once, before the first Update; the routine and the
    // component's hooks do not depend on the tokens.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "routine", "late"}));
}

TEST(FrameLoop, CallbackAddedDuringItsPhaseRunsFromTheNextFrame) {
    // The new callback goes before, between or after the running ones; each runs once per frame.
    for (int newOrder : {-1, 1, 3}) {
        HeadlessEngine engine;
        std::vector<std::string> log;
        HookToken inner;
        HookToken first = engine.core().hooks().add(
            FramePhase::Input,
            [&] {
                log.push_back("first");
                // An empty token means the callback has not been added yet, so later frames do not
                // add it again.
                if (!inner) {
                    inner = engine.core().hooks().add(
                        FramePhase::Input, [&] { log.push_back("new"); }, newOrder);
                }
            },
            0);
        HookToken second = engine.core().hooks().add(
            FramePhase::Input, [&] { log.push_back("second"); }, 2);
        engine.step();
        EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << newOrder;
        log.clear();
        engine.step();
        std::vector<std::string> expected{"first", "second"};
        // The running callbacks have orders 0 and 2, so order -1 lands at index 0, order 1 at
        // index 1 and order 3 at index 2.
        expected.insert(expected.begin() + (newOrder < 0 ? 0 : newOrder < 2 ? 1 : 2), "new");
        EXPECT_EQ(log, expected) << newOrder;
    }
}

// Callbacks a, b and c of one phase, in that order; in the first frame one of them drops one (maybe
// itself) or throws. A dropped callback that has not run yet in that frame does not run; the others
// run as before, in order, and in the next frame the dropped one is gone.
TEST(FrameLoop, ACallbackDroppedOrFailingDuringItsPhaseLeavesTheOthersInOrder) {
    struct Case {
        int actor;   // 0 a, 1 b, 2 c
        int target;  // the one it drops; -1 throws instead
        std::string firstFrame, nextFrame;
    };
    // With {0, 1}, a drops b before b's turn, so b is already missing from the first frame: "ac".
    // With {1, 0}, a has run by the time b drops it, so the first frame is still "abc" and the
    // next is "bc". A throw, {1, -1}, unregisters nothing.
    const Case cases[] = {
        {0, 1, "ac", "ac"},  {0, 2, "ab", "ab"},  {1, 0, "abc", "bc"},
        {2, 0, "abc", "bc"}, {1, 1, "abc", "ac"}, {1, -1, "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actor * 10 + c.target);
        HeadlessEngine engine;
        std::string log;
        std::vector<HookToken> tokens(3);
        bool acted = false;
        for (int i = 0; i < 3; ++i) {
            tokens[static_cast<std::size_t>(i)] = engine.core().hooks().add(FramePhase::Tweens, [&, i] {
                log += static_cast<char>('a' + i);
                // The index is tested first, so acted is set by the acting callback alone, and
                // that callback acts once: in the second frame it logs and returns.
                if (i != c.actor || std::exchange(acted, true)) return;
                if (c.target < 0) throw std::runtime_error("callback failure");
                // When target equals actor, this drops the token of the callback that is running
                // at that moment.
                tokens[static_cast<std::size_t>(c.target)].reset();
            });
        }
        engine.step();
        EXPECT_EQ(log, c.firstFrame);
        log.clear();
        engine.step();
        EXPECT_EQ(log, c.nextFrame);
    }
}

TEST(Time, ScaledDeltaFrameCountAndFixedStep) {
    // At 50 frames per second a frame lasts 1/50 = 0.02 s before scaling.
    HeadlessEngine engine{.frameRate = 50};
    engine.step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    Time::setTimeScale(2);
    engine.step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    // Scaled time adds the frames as they were scaled: 0.02 + 0.04 = 0.06, against 0.02 + 0.02 =
    // 0.04 unscaled. A new scale does not alter time already counted.
    EXPECT_NEAR(Time::time(), 0.06, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.04, 1e-6);
    Time::setTimeScale(-1);
    // A negative scale is held at 0, so scaled time can stop but not run backwards.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::setTargetFrameRate(45);
    engine.step();
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 45, 1e-7);
}

TEST(Time, WallClockIsInjected) {
    HeadlessEngine engine{.clockStart = 1000};
    EXPECT_EQ(Time::unixSeconds(), 1000);
    // The clock is moved by hand, without a frame being run.
    engine.clock().advance(60);
    EXPECT_EQ(Time::unixSeconds(), 1060);
}

TEST(Random, RangesSeedsAndSphere) {
    HeadlessEngine engine{.seed = 42};
    std::vector<int> seenInt(3);
    bool floatsInside = true;
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the upper bound is never drawn
        ++seenInt[static_cast<std::size_t>(v)];
        float f = Random::Range(-2.0f, 2.0f);
        floatsInside = floatsInside && f >= -2.0f && f <= 2.0f;
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(floatsInside);
    // 3000 draws over three values give about 1000 each; 800 leaves wide room for chance, and the
    // fixed seed makes the counts the same on every run.
    for (int n : seenInt) EXPECT_GT(n, 800);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives its first argument instead of failing.
    EXPECT_EQ(Random::Range(7, 2), 7);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

    RandomStream a(9), b(9), c(10);
    std::vector<std::uint32_t> da, db, dc;
    for (int i = 0; i < 5; ++i) {
        da.push_back(a.nextUInt());
        db.push_back(b.nextUInt());
        dc.push_back(c.nextUInt());
    }
    // Streams with equal seeds give equal sequences even when their draws are interleaved, so
    // neither disturbs the other.
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
}

TEST(Random, FloatRangeReachesBothEnds) {
    // The weighting makes value 0 give min and value 1 give max exactly, with no rounding past either.
    struct ExtremeStream {
        static float at(float min, float max, float t) { return min * (1.0f - t) + max * t; }
    };
    EXPECT_EQ(ExtremeStream::at(0.1f, 0.3f, 0.0f), 0.1f);
    EXPECT_EQ(ExtremeStream::at(0.1f, 0.3f, 1.0f), 0.3f);
    RandomStream s(1);
    // Both start at the opposite end of the range, so the draws have to move them. Of 200000 even
    // draws about 20 should fall within 1e-4 of each end.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = s.value();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1 - 1e-4f);
    EXPECT_LE(highest, 1.0f);
}

TEST(HeadlessDriver, RunsFramesOrSecondsThenQuits) {
    HeadlessEngine engine{.frameRate = 30};
    bool quit = false;
    HookToken t = engine.core().hooks().onQuit([&] { quit = true; });
    // The result is the number of frames run, and the quit event is sent before run returns.
    EXPECT_EQ(HeadlessDriver::run(engine.core(), {.frames = 12, .seconds = {}}), 12);
    EXPECT_TRUE(quit);
    HeadlessEngine other{.frameRate = 30};
    // A limit in seconds turns into frames through the frame rate: 2.0 s at 30 per second is 60.
    EXPECT_EQ(HeadlessDriver::run(other.core(), {.frames = {}, .seconds = 2.0}), 60);
}

TEST(Scheduler, RoutinesAndDelayedCallsByTagOutliveTheirStarter) {
    HeadlessEngine engine{.frameRate = 10};
    std::vector<std::string> fired;
    GameObject& starter = engine.object("Starter");
    Scheduler::CallAfter(
        0.3, [&] { fired.push_back("town"); }, "town");
    Scheduler::CallAfter(
        0.3, [&] { fired.push_back("lobby"); }, "lobby");
    Scheduler::CallAfter(0.5, [&] { fired.push_back("untagged"); });
    // The last argument makes this call count real time, so the time scale set below does not slow
    // it.
    Scheduler::CallAfter(
        0.2, [&] { fired.push_back("real"); }, "", true);
    Destroy(starter);
    Scheduler::StopTag("lobby");
    // From here a 0.1 s frame adds 0.05 s of scaled time. The 0.3 s "town" call therefore needs
    // six frames, while the real-time call is due after two.
    Time::setTimeScale(0.5f);
    engine.step(4);  // scaled time 0.2 s, real 0.4 s
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    engine.step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "town"}));
    // At 0.3 s of scaled time the call due at 0.5 s is the one left; the stopped "lobby" call no
    // longer counts.
    EXPECT_EQ(Scheduler::RunningCount(), 1u);
    Scheduler::StopAll();
    engine.step(10);
    EXPECT_EQ(fired.size(), 2u);
}

namespace {

// A module's per-engine service that hooks itself into the frame.
struct TickCounter {
    // The callback captures this, so the counter must stay at one address while registered. The
    // token is declared after ticks and so is destroyed first, which unregisters the callback
    // before the count goes away.
    explicit TickCounter(Engine& e) : token(e.hooks().add(FramePhase::Tweens, [this] { ++ticks; })) {}
    int ticks = 0;
    HookToken token;
};

}  // namespace

TEST(Engine, ServicesAreMadeOnceAndPlugIntoTheFrame) {
    HeadlessEngine engine;
    // findService looks without creating, so it gives null until service has made the object.
    EXPECT_EQ(engine.core().findService<TickCounter>(), nullptr);
    TickCounter& counter = engine.core().service<TickCounter>();
    EXPECT_EQ(&engine.core().service<TickCounter>(), &counter);
    engine.step(3);
    EXPECT_EQ(counter.ticks, 3);
}

TEST(Engine, TheNewestLiveEngineIsCurrentAndKeepsItsOwnServices) {
    auto outer = std::make_unique<HeadlessEngine>();
    TickCounter& outerCounter = outer->core().service<TickCounter>();
    {
        HeadlessEngine inner;
        EXPECT_EQ(&Engine::current(), &inner.core());
        // Services are kept per engine: the inner one starts without a counter although the outer
        // engine already has one.
        EXPECT_EQ(inner.core().findService<TickCounter>(), nullptr);
        EXPECT_NE(&inner.core().service<TickCounter>(), &outerCounter);
    }
    // Once the inner engine is gone, the outer one is current again with its counter untouched.
    EXPECT_EQ(&Engine::current(), &outer->core());
    EXPECT_EQ(outer->core().findService<TickCounter>(), &outerCounter);
    outer.reset();
    // With no engine left, tryCurrent reports null.
    EXPECT_EQ(Engine::tryCurrent(), nullptr);
}
