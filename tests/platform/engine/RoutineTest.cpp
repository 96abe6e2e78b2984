#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/sched/Scheduler.h"

using namespace platform;

namespace {

// Counts its steps; "CountState" steps once per frame for ever.
class Probe : public Component {
public:
    static void describe(TypeBuilder<Probe>& t) {
        t.routine("CountState", &Probe::CountState).routine("WalkState", &Probe::WalkState);
    }

    int steps = 0;
    std::vector<std::string> trail;

    virtual Routine CountState() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    virtual Routine WalkState() {
        trail.push_back("base walk");
        co_return;
    }
};

class FastProbe : public Probe {
public:
    static void describe(TypeBuilder<FastProbe>& t) { t.base<Probe>(); }

    Routine WalkState() override {
        trail.push_back("fast walk");
        co_return;
    }
};

// Counts the destructions of a routine's frame.
struct FrameGuard {
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// Runs `then` when a routine's frame goes.
struct OnFrameEnd {
    std::function<void()> then;
    ~OnFrameEnd() { then(); }
};

Routine waitScaled(std::vector<std::int64_t>& at, double seconds) {
    co_await Seconds{seconds};
    at.push_back(Time::frameCount());
}

Routine waitReal(std::vector<std::int64_t>& at, double seconds) {
    co_await RealSeconds{seconds};
    at.push_back(Time::frameCount());
}

// The same waits begun by a routine that waited for the next frame first.
Routine waitScaledAfterAFrame(std::vector<std::int64_t>& at, double seconds) {
    co_await NextFrame{};
    co_await Seconds{seconds};
    at.push_back(Time::frameCount());
}

Routine waitRealAfterAFrame(std::vector<std::int64_t>& at, double seconds) {
    co_await NextFrame{};
    co_await RealSeconds{seconds};
    at.push_back(Time::frameCount());
}

Routine everyFrame(std::vector<std::int64_t>& at) {
    for (;;) {
        at.push_back(Time::frameCount());
        co_await NextFrame{};
    }
}

}  // namespace

TEST(Routine, FirstStepRunsInsideStartAndResumesNextFrame) {
    HeadlessEngine engine{.seed = 7, .frameRate = 60};
    auto probe = engine.spawn<Probe>();
    probe->StartCoroutine("CountState");
    EXPECT_EQ(probe->steps, 1);
    engine.step();
    EXPECT_EQ(probe->steps, 2);
    engine.step(3);
    EXPECT_EQ(probe->steps, 5);
}

TEST(Routine, StepsAfterUpdateAndBeforeLateUpdate) {
    struct Order : Component {
        std::vector<std::string> seen;
        Routine watch() {
            for (;;) {
                seen.push_back("routine");
                co_await NextFrame{};
            }
        }
        void Update() override { seen.push_back("update"); }
        void LateUpdate() override { seen.push_back("late"); }
    };
    HeadlessEngine engine;
    auto o = engine.spawn<Order>();
    o->StartCoroutine(o->watch());
    engine.step();
    EXPECT_EQ(o->seen, (std::vector<std::string>{"routine", "update", "routine", "late"}));
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroWhileNextFrameStillSteps) {
    HeadlessEngine engine{.frameRate = 10};
    auto probe = engine.spawn<Probe>();
    std::vector<std::int64_t> scaled, real, frames;
    probe->StartCoroutine(waitScaled(scaled, 0.3));
    probe->StartCoroutine(waitReal(real, 0.3));
    probe->StartCoroutine(everyFrame(frames));
    engine.step();  // frame 1: 0.1 s
    Time::setTimeScale(0);
    engine.step(5);  // frames 2-6: scaled time stays at 0.1 s
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(frames.size(), 7u);
    Time::setTimeScale(1);
    engine.step(2);  // frames 7, 8 reach 0.3 s of scaled time
    EXPECT_EQ(scaled, (std::vector<std::int64_t>{8}));
}

TEST(Routine, WaitsTableEndsInTheExpectedFrame) {
    struct Case {
        const char* name;
        std::function<Routine(std::vector<std::int64_t>&)> make;
        std::int64_t frame;
    };
    std::vector<Case> cases = {
        {"zero seconds is the next frame", [](auto& at) { return waitScaled(at, 0); }, 1},
        {"0.1 s at 10 fps", [](auto& at) { return waitScaled(at, 0.1); }, 1},
        {"0.25 s at 10 fps", [](auto& at) { return waitScaled(at, 0.25); }, 3},
        {"1 s at 10 fps", [](auto& at) { return waitScaled(at, 1.0); }, 10},
        {"real 0.5 s", [](auto& at) { return waitReal(at, 0.5); }, 5},
        {"0.25 s begun in frame 1", [](auto& at) { return waitScaledAfterAFrame(at, 0.25); }, 4},
        {"zero seconds begun in frame 1", [](auto& at) { return waitScaledAfterAFrame(at, 0); }, 2},
        {"real 0.5 s begun in frame 1", [](auto& at) { return waitRealAfterAFrame(at, 0.5); }, 6},
    };
    for (const Case& c : cases) {
        HeadlessEngine engine{.frameRate = 10};
        auto probe = engine.spawn<Probe>();
        std::vector<std::int64_t> at;
        probe->StartCoroutine(c.make(at));
        engine.step(12);
        EXPECT_EQ(at, (std::vector<std::int64_t>{c.frame})) << c.name;
    }
}

TEST(Routine, UntilEndOfFrameAndNestedRoutines) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    std::vector<std::string> log;
    bool open = false;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await NextFrame{};
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await Until{[&] { return open; }};
        log.push_back("opened " + std::to_string(Time::frameCount()));
        co_await inner();
        log.push_back("after inner " + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    };
    probe->StartCoroutine(outer());
    engine.step(2);
    open = true;
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"opened 3", "inner start", "inner end", "after inner 4",
                                             "end of frame 4"}));
}

// Routines nested as deep as `depth`: each level logs its depth on the way in and out, the innermost
// waits one frame between.
Routine nestedLevel(int depth, std::vector<int>& log, int& destroyed) {
    FrameGuard guard{&destroyed};
    log.push_back(depth);
    if (depth == 1) {
        co_await NextFrame{};
    } else {
        co_await nestedLevel(depth - 1, log, destroyed);
    }
    log.push_back(-depth);
}

TEST(Routine, DeepNestingUnwindsInOneStepAndStopFreesEveryLevel) {
    for (const int depth : {1, 4, 5, 9}) {
        for (const bool stopEarly : {false, true}) {
            HeadlessEngine engine;
            auto probe = engine.spawn<Probe>();
            std::vector<int> log;
            int destroyed = 0;
            probe->StartCoroutine(nestedLevel(depth, log, destroyed), "Nested");
            std::vector<int> expected;
            for (int d = depth; d >= 1; --d) expected.push_back(d);
            EXPECT_EQ(log, expected) << depth;
            if (stopEarly) {
                probe->StopCoroutine("Nested");
            } else {
                for (int d = 1; d <= depth; ++d) expected.push_back(-d);
            }
            engine.step();
            EXPECT_EQ(log, expected) << depth << (stopEarly ? " stopped" : "");
            EXPECT_EQ(destroyed, depth) << depth;
            EXPECT_EQ(probe->runningRoutineCount(), 0u);
        }
    }
}

TEST(Routine, SelfDeactivationStopsForGoodAfterTheStepSuspends) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    int destroyed = 0, afterSwitch = 0, resumed = 0;
    auto selfOff = [&]() -> Routine {
        FrameGuard guard{&destroyed};
        co_await NextFrame{};
        probe->gameObject().SetActive(false);
        ++afterSwitch;  // the step goes on until it suspends
        co_await NextFrame{};
        ++resumed;
    };
    probe->StartCoroutine(selfOff());
    engine.step();
    EXPECT_EQ(afterSwitch, 1);
    EXPECT_EQ(destroyed, 1);
    probe->gameObject().SetActive(true);
    engine.step(3);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(probe->runningRoutineCount(), 0u);
}

TEST(Routine, RoutineThatDestroysItsObjectFinishesItsStep) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    int destroyed = 0, afterDestroy = 0;
    auto selfDestroy = [&]() -> Routine {
        FrameGuard guard{&destroyed};
        co_await NextFrame{};
        Destroy(probe->gameObject());
        ++afterDestroy;
        co_await NextFrame{};
        ++afterDestroy;
    };
    probe->StartCoroutine(selfDestroy());
    engine.step();
    EXPECT_EQ(afterDestroy, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(engine.core().routines().runningCount(), 0u);
}

TEST(Routine, StopAllThenStartInsideARoutineKeepsOnlyTheNewOne) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    int oldResumed = 0;
    auto restart = [&]() -> Routine {
        co_await NextFrame{};
        probe->StopAllCoroutines();
        probe->StartCoroutine("CountState");
        co_await NextFrame{};
        ++oldResumed;
    };
    probe->StartCoroutine(restart());
    probe->StartCoroutine("CountState");
    engine.step();  // the old CountState (2 steps) is stopped, the new one takes its first step
    EXPECT_EQ(probe->steps, 2);
    engine.step(2);
    EXPECT_EQ(oldResumed, 0);
    EXPECT_EQ(probe->steps, 4);
    EXPECT_EQ(probe->runningRoutineCount(), 1u);
}

TEST(Routine, NamedRoutineResolvesToTheSubclass) {
    HeadlessEngine engine;
    auto fast = engine.spawn<FastProbe>();
    auto plain = engine.spawn<Probe>();
    fast->StartCoroutine("WalkState");
    plain->StartCoroutine("WalkState");
    EXPECT_EQ(fast->trail, (std::vector<std::string>{"fast walk"}));
    EXPECT_EQ(plain->trail, (std::vector<std::string>{"base walk"}));
    EXPECT_FALSE(fast->StartCoroutine("NoSuchState"));
}

TEST(Routine, SeveralOfOneNameRunAndStopByNameStopsThemAll) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    probe->StartCoroutine("CountState");
    probe->StartCoroutine("CountState");
    std::vector<std::int64_t> frames;
    probe->StartCoroutine(everyFrame(frames));
    EXPECT_EQ(probe->steps, 2);
    engine.step();
    EXPECT_EQ(probe->steps, 4);
    probe->StopCoroutine("CountState");
    engine.step();
    EXPECT_EQ(probe->steps, 4);
    EXPECT_EQ(frames.size(), 3u);
}

TEST(Routine, RoutineStartedDuringTheRoutinePhaseWaitsForTheNextFrame) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    auto starter = [&]() -> Routine {
        co_await NextFrame{};
        probe->StartCoroutine("CountState");
    };
    probe->StartCoroutine(starter());
    engine.step();
    EXPECT_EQ(probe->steps, 1);
    engine.step();
    EXPECT_EQ(probe->steps, 2);
}

TEST(Routine, StartOnInactiveObjectIsRefusedAndFailingRoutineEnds) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    probe->gameObject().SetActive(false);
    EXPECT_FALSE(probe->StartCoroutine("CountState"));
    EXPECT_EQ(probe->steps, 0);
    probe->gameObject().SetActive(true);
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    };
    RoutineHandle h = probe->StartCoroutine(failing());
    EXPECT_TRUE(h.running());
    engine.step();
    EXPECT_FALSE(h.running());
}

// A routine that ends in its next-frame resume lets go of its frame and its task in that step; what
// its locals' destructors do then (stop their component's routines, start another) acts as in any step.
TEST(Routine, ARoutineEndingInItsResumeLetsGoOfItThere) {
    struct Case {
        const char* what;
        std::function<void(Probe&)> atEnd;
        int steps;  // of the CountState started after it, and of one the destructor starts
        std::size_t running;
    };
    const std::vector<Case> cases = {
        {"nothing more", [](Probe&) {}, 2, 1},
        {"stops them all", [](Probe& p) { p.StopAllCoroutines(); }, 1, 0},
        {"starts one", [](Probe& p) { p.StartCoroutine("CountState"); }, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessEngine engine;
        auto probe = engine.spawn<Probe>();
        int destroyed = 0;
        auto ending = [&]() -> Routine {
            OnFrameEnd last{[&] { c.atEnd(*probe); }};
            FrameGuard guard{&destroyed};
            co_await NextFrame{};
        };
        const RoutineHandle handle = probe->StartCoroutine(ending());
        probe->StartCoroutine("CountState");
        engine.step();
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(probe->steps, c.steps);
        EXPECT_EQ(probe->runningRoutineCount(), c.running);
        EXPECT_EQ(engine.core().routines().runningCount(), c.running);
        const int before = probe->steps;
        engine.step();
        EXPECT_EQ(probe->steps, before + static_cast<int>(c.running));
    }
}

// Routines started in a frame's Update or LateUpdate first resume in the next frame's routine phase,
// also while the routines stopped around them are recycled between the starts; one stopped before it
// ever ran never runs and no longer counts.
TEST(Routine, StartsOfAFrameResumeInTheNextWhileStoppedOnesAreRecycledAroundThem) {
    struct Churner : Component {
        std::vector<std::int64_t> firstResumeAfter;  // frames from start to first resume, per keeper
        int batchRan = 0;
        Routine keeper(std::int64_t started) {
            co_await NextFrame{};
            firstResumeAfter.push_back(Time::frameCount() - started);
        }
        Routine batch() {
            co_await NextFrame{};
            ++batchRan;
        }
        void Update() override {
            StartCoroutine(keeper(Time::frameCount()));
            // Enough ended tasks that the list is compacted at the next start, behind this keeper.
            StopCoroutine("batch");
            for (int i = 0; i < 100; ++i) StartCoroutine(batch(), "batch");
            const RoutineHandle doomed = StartCoroutine(batch());
            StopCoroutine(doomed);
            StartCoroutine(keeper(Time::frameCount()));
        }
        void LateUpdate() override { StartCoroutine(keeper(Time::frameCount())); }
    };
    HeadlessEngine engine;
    auto churner = engine.spawn<Churner>();
    for (int frame = 0; frame < 6; ++frame) {
        engine.step();
        // This frame's hundred and its three keepers.
        EXPECT_EQ(churner->runningRoutineCount(), 103u);
        EXPECT_EQ(engine.core().routines().runningCount(), 103u);
    }
    EXPECT_EQ(churner->batchRan, 0);
    EXPECT_EQ(churner->firstResumeAfter, std::vector<std::int64_t>(15, 1));
}

TEST(Routine, AHandleOfAnEndedRoutineStopsNothingOnceItsPlaceIsReused) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    auto oneFrame = []() -> Routine { co_await NextFrame{}; };
    const RoutineHandle owned = probe->StartCoroutine(oneFrame());
    const RoutineHandle unowned = Scheduler::Run(oneFrame());
    EXPECT_TRUE(owned.running());
    EXPECT_TRUE(unowned.running());
    engine.step(2);
    EXPECT_FALSE(owned.running());
    EXPECT_FALSE(unowned.running());
    // Started once the ended ones are gone, so they may be kept where those were.
    std::vector<std::int64_t> frames;
    const RoutineHandle counting = probe->StartCoroutine("CountState");
    const RoutineHandle stepping = Scheduler::Run(everyFrame(frames));
    for (const RoutineHandle* stale : {&owned, &unowned}) {
        probe->StopCoroutine(*stale);
        Scheduler::Stop(*stale);
        EXPECT_FALSE(stale->running());
    }
    EXPECT_TRUE(counting.running());
    EXPECT_TRUE(stepping.running());
    engine.step();
    EXPECT_EQ(probe->steps, 2);
    EXPECT_EQ(frames.size(), 2u);
}

// The routine phase recycles ended routines as it passes them; a step that counts or stops routines in
// that pass must still see each routine once, those behind it and those not yet visited alike.
TEST(Routine, AStepCountsAndStopsEachRoutineOnceWhileEndedOnesAreRecycled) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    auto oneFrame = []() -> Routine { co_await NextFrame{}; };
    std::vector<std::int64_t> before, after;
    std::vector<std::size_t> seen;
    probe->StartCoroutine(oneFrame());  // ends in the first frame, before the others step
    const RoutineHandle early = Scheduler::Run(everyFrame(before), "tagged");  // passed by then
    auto counter = [&]() -> Routine {
        co_await NextFrame{};
        seen.push_back(Scheduler::RunningCount());
        seen.push_back(engine.core().routines().runningCount());
        Scheduler::StopTag("tagged");
        seen.push_back(Scheduler::RunningCount());
        seen.push_back(engine.core().routines().runningCount());
    };
    probe->StartCoroutine(counter());
    const RoutineHandle late = Scheduler::Run(everyFrame(after), "tagged");  // not yet visited then
    engine.step();
    // Counted: the two tagged ones and the counter itself (the ended one is gone); then the counter only.
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 3, 0, 1}));
    EXPECT_FALSE(early.running());
    EXPECT_FALSE(late.running());
    EXPECT_EQ(before, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(after, (std::vector<std::int64_t>{0}));
    engine.step();
    EXPECT_EQ(engine.core().routines().runningCount(), 0u);
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(after.size(), 1u);
}

namespace {

// Steps of its own for ever, each after the first writing `what` into the trail.
Routine marker(std::vector<std::string>& trail, std::string what) {
    for (;;) {
        co_await NextFrame{};
        trail.push_back(what);
    }
}

}  // namespace

// A next-frame call stands where a routine started at that moment would: it runs in the next frame's
// routine phase between the routines started before and after it, counts as running until then, and
// ends after its one call; one made by a step of the routine phase waits for the frame after.
TEST(RoutineCall, RunsOnceInTheNextFrameInStartOrder) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    std::vector<std::string> trail;
    probe->StartCoroutine(marker(trail, "before"));
    const RoutineHandle call = probe->CallNextFrame([&] {
        trail.push_back("call");
        probe->CallNextFrame([&] { trail.push_back("second call"); });
    });
    probe->StartCoroutine(marker(trail, "after"));
    EXPECT_TRUE(call.running());
    EXPECT_EQ(probe->runningRoutineCount(), 3u);
    engine.step();
    EXPECT_EQ(trail, (std::vector<std::string>{"before", "call", "after"}));
    EXPECT_FALSE(call.running());
    EXPECT_EQ(probe->runningRoutineCount(), 3u);  // the second call waits
    engine.step();
    EXPECT_EQ(trail, (std::vector<std::string>{"before", "call", "after", "before", "after", "second call"}));
    EXPECT_EQ(probe->runningRoutineCount(), 2u);
}

// Whatever stops a routine stops a call before it runs, and frees what it holds; so does a refused start.
TEST(RoutineCall, StoppedOrRefusedCallNeverRunsAndLetsGoOfWhatItHolds) {
    struct Case {
        const char* what;
        std::function<void(Probe&, const RoutineHandle&)> stop;
    };
    const std::vector<Case> cases = {
        {"by name", [](Probe& p, const RoutineHandle&) { p.StopCoroutine("breakRoutine"); }},
        {"by handle", [](Probe& p, const RoutineHandle& h) { p.StopCoroutine(h); }},
        {"all", [](Probe& p, const RoutineHandle&) { p.StopAllCoroutines(); }},
        {"deactivated", [](Probe& p, const RoutineHandle&) { p.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessEngine engine;
        auto probe = engine.spawn<Probe>();
        int ran = 0;
        auto held = std::make_shared<int>(0);
        const RoutineHandle call = probe->CallNextFrame([held, &ran] { ++ran; }, "breakRoutine");
        const std::weak_ptr<int> watch = held;
        held.reset();
        c.stop(*probe, call);
        EXPECT_FALSE(call.running());
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(probe->runningRoutineCount(), 0u);
        probe->gameObject().SetActive(true);
        engine.step(2);
        EXPECT_EQ(ran, 0);
    }
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    probe->gameObject().SetActive(false);
    int ran = 0;
    auto held = std::make_shared<int>(0);
    EXPECT_FALSE(probe->CallNextFrame([held, &ran] { ++ran; }));
    EXPECT_EQ(held.use_count(), 1);
    probe->gameObject().SetActive(true);
    engine.step(2);
    EXPECT_EQ(ran, 0);
}

// A call that fails is logged and ends; one that switches its own object off ends as its routine
// would, without being stopped twice; the routines behind both still run.
TEST(RoutineCall, AFailingOrSelfStoppingCallEndsAndTheFrameGoesOn) {
    HeadlessEngine engine;
    auto failing = engine.spawn<Probe>();
    auto selfOff = engine.spawn<Probe>();
    auto held = std::make_shared<int>(0);
    auto heldByBroken = std::make_shared<int>(0);
    const RoutineHandle broken =
        failing->CallNextFrame([heldByBroken] { throw std::runtime_error("broken call"); });
    const std::weak_ptr<int> watchBroken = heldByBroken;
    heldByBroken.reset();
    const RoutineHandle off = selfOff->CallNextFrame([held, &selfOff] {
        selfOff->gameObject().SetActive(false);
        ++*held;  // still held while it runs
    });
    std::vector<std::string> trail;
    failing->StartCoroutine(marker(trail, "behind"));
    const std::weak_ptr<int> watch = held;
    held.reset();
    engine.step();
    EXPECT_EQ(trail, (std::vector<std::string>{"behind"}));
    EXPECT_FALSE(broken.running());
    EXPECT_FALSE(off.running());
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(watchBroken.expired());
    EXPECT_EQ(failing->runningRoutineCount(), 1u);
    EXPECT_EQ(selfOff->runningRoutineCount(), 0u);
    EXPECT_EQ(engine.core().routines().runningCount(), 1u);
}

// A task is reused by the next start, which often comes under a name of the same length: the name it
// keeps is the new one to the last character, so a stop by the old name passes it by.
TEST(RoutineCall, AReusedTaskAnswersToItsNewNameOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a", "b"},
        {"Dot", "Dog"},
        {"Stun", "Stum"},
        {"Slow", "slow"},
        {"abcdefg", "abcdefh"},
        {"abcdefgh", "abcdefgi"},
        {"KnockBack", "KnockBach"},
        {"breakRoutine", "creakRoutine"},
        {"breakRoutine", "breakRoutinf"},
        {"abcdefghijklmnop", "abcdefghXjklmnop"},
        {"abcdefghijklmnopq", "abcdefghijklmnopr"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first + " then " + second);
        HeadlessEngine engine;
        auto probe = engine.spawn<Probe>();
        probe->CallNextFrame([] {}, first);
        engine.step();
        int ran = 0;
        probe->CallNextFrame([&ran] { ++ran; }, second);
        probe->StopCoroutine(first);
        EXPECT_EQ(probe->runningRoutineCount(), 1u);
        probe->StopCoroutine(second);
        EXPECT_EQ(probe->runningRoutineCount(), 0u);
        engine.step();
        EXPECT_EQ(ran, 0);
    }
}

// A call counts as running, and its handle says so, until it returns.
TEST(RoutineCall, WhileItRunsACallCountsAsRunning) {
    HeadlessEngine engine;
    auto probe = engine.spawn<Probe>();
    RoutineHandle call;
    std::size_t counted = 0;
    bool running = false;
    call = probe->CallNextFrame(
        [&] {
            counted = probe->runningRoutineCount();
            running = call.running();
        },
        "breakRoutine");
    engine.step();
    EXPECT_EQ(counted, 1u);
    EXPECT_TRUE(running);
    EXPECT_FALSE(call.running());
    EXPECT_EQ(probe->runningRoutineCount(), 0u);
}

// A literal's text is kept as it is; any other name is copied, so a call is still found by its name
// when the text it was given in has gone or changed.
TEST(RoutineCall, ACallIsFoundByItsNameAfterTheTextItCameInIsGone) {
    struct Case {
        const char* what;
        std::function<RoutineHandle(Probe&, std::function<void()>)> start;
    };
    const std::vector<Case> cases = {
        {"literal", [](Probe& p, std::function<void()> f) { return p.CallNextFrame(f, "breakRoutine"); }},
        {"temporary string",
         [](Probe& p, std::function<void()> f) {
             return p.CallNextFrame(f, std::string("break") + "Routine");
         }},
        {"overwritten buffer",
         [](Probe& p, std::function<void()> f) {
             char text[] = "breakRoutine";
             const RoutineHandle h = p.CallNextFrame(f, std::string_view(text));
             std::fill(std::begin(text), std::end(text) - 1, 'x');
             return h;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessEngine engine;
        auto probe = engine.spawn<Probe>();
        int ran = 0;
        const RoutineHandle stopped = c.start(*probe, [&ran] { ++ran; });
        probe->StopCoroutine(std::string("breakRoutine"));
        EXPECT_FALSE(stopped.running());
        const RoutineHandle kept = c.start(*probe, [&ran] { ran += 10; });
        probe->StopCoroutine("xxxxxxxxxxxx");
        EXPECT_TRUE(kept.running());
        engine.step();
        EXPECT_EQ(ran, 10);
    }
}
