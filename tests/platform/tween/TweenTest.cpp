/*
 * Runs tweens and sequences on a headless engine stepped frame by frame, and checks the values
 * they write, the frames on which callbacks fire and how many tweens remain active. A test builds
 * a Stage, creates tweens on its objects and then steps the engine, which moves time and the
 * tweens forward. Time scale and the set of active tweens are reached through static calls, so the
 * tests rely on a new Stage starting at time scale 1 with no tweens left over. The last test needs
 * no engine and checks the ease curves directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// A component with properties, as canvas groups, graphics and sliders have them.
class Gauge : public Component {
public:
    float value() const { return value_; }
    void setValue(float v) { value_ = v; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Public so that a field tween can take a pointer to the member. It starts at 1 because the
    // field case fades it to 0, and start and end must differ.
    float alpha = 1;

private:
    float value_ = 0;
    Color color_;
};

// A child at local (1, 1) under a parent at (10, 0); 60 frames a second.
struct Stage {
    // Has to stay the first member: members are initialised in order of declaration, and the
    // objects below are made through the engine.
    HeadlessEngine engine{.frameRate = 60};
    GameObject& parent = engine.object("Parent");
    GameObject& child = engine.object("Child", &parent.transform());
    Ref<Gauge> gauge = Ref<Gauge>(&child.AddComponent<Gauge>());
    float plain = 0;

    // Puts the child at world (11, 1, 0), so world and local tweens give different numbers. A
    // moveY to -2 must end at world (11, -2, 0), while a localMoveY to 190 ends at local (1, 190,
    // 0).
    Stage() {
        parent.transform().setLocalPosition({10, 0, 0});
        child.transform().setLocalPosition({1, 1, 0});
    }
    Transform& target() { return child.transform(); }
};

// Brings vectors to the same type as single floats and colours, so one test can compare them all.
std::vector<float> flat(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// One way of making a tween, with a reader for what it changes and the exact end value. The
// functions take the Stage as a parameter because the table exists before any Stage does.
struct KindCase {
    const char* kind;
    std::function<std::shared_ptr<Tween>(Stage&)> make;
    std::function<std::vector<float>(Stage&)> read;
    std::vector<float> end;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KindCase. Failures then show the kind instead of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.kind;
}

class TweenKinds : public testing::TestWithParam<std::tuple<KindCase, float>> {};

// Half a second: the last frame of the tween is frame 30 at time scale 1 and frame 15 at time scale 2.
TEST_P(TweenKinds, ReachTheirEndOnTheLastFrameAndCompleteOnce) {
    const auto& [c, timeScale] = GetParam();
    Stage stage;
    Time::setTimeScale(timeScale);
    int completions = 0;
    // The returned pointer is dropped at the end of this statement, so the tween lives on only
    // because the tween system holds it.
    c.make(stage)->onComplete([&] { ++completions; });
    // Read before the first step, as the reference for showing that the value has left its start.
    const std::vector<float> start = c.read(stage);
    const int lastFrame = static_cast<int>(30 / timeScale);
    stage.engine.step(lastFrame - 1);
    EXPECT_EQ(completions, 0);
    // One frame early the value must be neither the end nor the start, which rules out both a jump
    // to the end and a tween that never moved. The end itself is compared exactly, so the last
    // frame must write the target and not a nearly equal float.
    EXPECT_NE(c.read(stage), c.end);
    EXPECT_NE(c.read(stage), start);
    stage.engine.step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c.read(stage), c.end);
    // Extra frames show that a finished tween neither writes nor calls back again, and that it has
    // left the active set.
    stage.engine.step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c.read(stage), c.end);
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

// The end values include the axes that a tween must leave alone: moveX to 4 expects y to stay at
// 1.
const KindCase kKinds[] = {
    {"field",
     [](Stage& s) { return Tweens::field(s.gauge, &Gauge::alpha, 0.0f, 0.5f); },
     [](Stage& s) { return std::vector<float>{s.gauge->alpha}; },
     {0}},
    {"move",
     [](Stage& s) {
         return Tweens::move(s.target(), {5, 6, 0}, 0.5f);
     },
     [](Stage& s) { return flat(s.target().position()); },
     {5, 6, 0}},
    {"moveX",
     [](Stage& s) { return Tweens::moveX(s.target(), 4, 0.5f); },
     [](Stage& s) { return flat(s.target().position()); },
     {4, 1, 0}},
    {"moveY",
     [](Stage& s) { return Tweens::moveY(s.target(), -2, 0.5f); },
     [](Stage& s) { return flat(s.target().position()); },
     {11, -2, 0}},
    {"localMove",
     [](Stage& s) {
         return Tweens::localMove(s.target(), {2, 3, 0}, 0.5f);
     },
     [](Stage& s) { return flat(s.target().localPosition()); },
     {2, 3, 0}},
    {"localMoveX",
     [](Stage& s) { return Tweens::localMoveX(s.target(), -1, 0.5f); },
     [](Stage& s) { return flat(s.target().localPosition()); },
     {-1, 1, 0}},
    {"localMoveY",
     [](Stage& s) { return Tweens::localMoveY(s.target(), 190, 0.5f); },
     [](Stage& s) { return flat(s.target().localPosition()); },
     {1, 190, 0}},
    {"scale",
     [](Stage& s) { return Tweens::scale(s.target(), 1.5f, 0.5f)->setEase(Ease::Flash).shared_from_this(); },
     [](Stage& s) { return flat(s.target().localScale()); },
     {1.5f, 1.5f, 1.5f}},
    {"jump",
     [](Stage& s) {
         // Start and end have the same height, so the hop has to come back down exactly to y 1.
         return Tweens::jump(s.target(), {12, 1, 0}, 2.5f, 1, 0.5f);
     },
     [](Stage& s) { return flat(s.target().position()); },
     {12, 1, 0}},
    {"localJump",
     [](Stage& s) {
         return Tweens::localJump(s.target(), {0, 0, 0}, 2.5f, 2, 0.5f);
     },
     [](Stage& s) { return flat(s.target().localPosition()); },
     {0, 0, 0}},
    {"value",
     [](Stage& s) {
         // setEase returns a reference, so shared_from_this is needed to get back the shared
         // pointer that the table expects. InBack first dips below the start, so the setter also
         // receives values under 0 on the way to 3.
         return Tweens::value([&s] { return s.plain; }, [&s](float v) { s.plain = v; }, 3, 0.5f)
             ->setEase(Ease::InBack)
             .shared_from_this();
     },
     [](Stage& s) { return std::vector<float>{s.plain}; },
     {3}},
    {"property",
     [](Stage& s) { return Tweens::property(s.gauge, &Gauge::value, &Gauge::setValue, 1.0f, 0.5f); },
     [](Stage& s) { return std::vector<float>{s.gauge->value()}; },
     {1}},
    {"colour",
     [](Stage& s) {
         return Tweens::property(s.gauge, &Gauge::color, &Gauge::setColor, Color(1, 0, 0, 0), 0.5f);
     },
     [](Stage& s) {
         Color c = s.gauge->color();
         return std::vector<float>{c.r, c.g, c.b, c.a};
     },
     {1, 0, 0, 0}},
};

// Combine runs each kind at both time scales, so a new table row adds two tests.
INSTANTIATE_TEST_SUITE_P(Table, TweenKinds,
                         testing::Combine(testing::ValuesIn(kKinds), testing::Values(1.0f, 2.0f)),
                         [](const testing::TestParamInfo<std::tuple<KindCase, float>>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the kinds have to be written that way too. An
                             // example is moveX_x2.
                             return std::string(std::get<0>(info.param).kind) + "_x" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

TEST(Tween, JumpRisesAboveItsPathAndDelayHoldsTheStart) {
    Stage stage;
    // The jump starts and ends at the same point, so only the hop shows. The delay takes 30 frames
    // and the tween another 30; after 29 + 16 = 45 frames it is half way, at 1 + 2.5 = 3.5. Linear
    // ease is needed for half the time to mean half the path.
    Tweens::localJump(stage.target(), {1, 1, 0}, 2.5f, 1, 0.5f)->setEase(Ease::Linear).setDelay(0.5f);
    stage.engine.step(29);
    EXPECT_EQ(stage.target().localPosition(), Vector3(1, 1, 0));
    stage.engine.step(16);  // half way: the top of the hop
    EXPECT_NEAR(stage.target().localPosition().y, 3.5f, 1e-3);
    stage.engine.step(15);
    EXPECT_EQ(stage.target().localPosition(), Vector3(1, 1, 0));
}

TEST(Tween, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    Stage stage;
    int killedDone = 0, completedDone = 0;
    float killed = 0, completed = 0;
    auto a = Tweens::value([&] { return killed; }, [&](float v) { killed = v; }, 10, 1);
    a->onComplete([&] { ++killedDone; });
    auto b = Tweens::value([&] { return completed; }, [&](float v) { completed = v; }, 10, 1);
    b->onComplete([&] { ++completedDone; });
    stage.engine.step(10);
    // Taken after 10 of 60 frames, so the later comparison shows that kill froze the value part
    // way.
    const float reached = killed;
    a->kill();
    // Takes effect during the call: the end value and the callback are checked before another
    // step.
    b->complete();
    EXPECT_EQ(completed, 10.0f);
    EXPECT_EQ(completedDone, 1);
    stage.engine.step(60);
    EXPECT_EQ(killed, reached);
    EXPECT_EQ(killedDone, 0);
    EXPECT_EQ(completedDone, 1);
    b->complete();  // a dead tween ignores calls
    // Passing true asks for completion first, but this tween is already dead, so its callback must
    // stay silent.
    a->kill(true);
    EXPECT_EQ(completedDone, 1);
    EXPECT_EQ(killedDone, 0);
    EXPECT_FALSE(a->isActive());
}

TEST(Tween, KillByIdReachesOnlyThatId) {
    Stage stage;
    std::vector<std::string> done;
    auto make = [&](const char* id, const char* name) {
        // The getter and setter do nothing because only the callbacks matter here. The name is
        // copied into the callback, which outlives this call.
        Tweens::value([] { return 0.0f; }, [](float) {}, 1, 1)->setId(id).onComplete([&done, name] {
            done.push_back(name);
        });
    };
    make("AutoSkillSlider", "a");
    make("AutoSkillSlider", "b");
    make("Other", "c");
    make("Finish", "d");
    stage.engine.step();
    // The result is the number of tweens killed, so a second call for the same id gives 0. With
    // true, the tween completes before it goes, which logs "d" at once.
    EXPECT_EQ(Tweens::kill("AutoSkillSlider"), 2);
    EXPECT_EQ(Tweens::kill("AutoSkillSlider"), 0);
    EXPECT_EQ(Tweens::kill("Finish", true), 1);
    EXPECT_EQ(done, std::vector<std::string>{"d"});
    EXPECT_EQ(Tweens::activeCount(), 1u);
    stage.engine.step(60);
    EXPECT_EQ(done, (std::vector<std::string>{"d", "c"}));
}

TEST(Tween, DestroyedTargetDiesWithoutCallingBack) {
    Stage stage;
    int calls = 0;
    Tweens::moveX(stage.target(), 0, 1)->onComplete([&] { ++calls; });
    Tweens::property(stage.gauge, &Gauge::value, &Gauge::setValue, 1.0f, 1)->onComplete([&] { ++calls; });
    auto sequence = Tweens::sequence();
    // This callback does not touch the destroyed object, yet it must not fire: losing the target
    // of one child ends the whole sequence.
    sequence->append(Tweens::scale(stage.target(), 2, 0.5f)).appendCallback([&] { ++calls; });
    sequence->onComplete([&] { ++calls; });
    stage.engine.step(5);
    // The gauge belongs to the child, so its property tween loses its target too. The 120 frames
    // that follow are two seconds, past the end of all three.
    Destroy(stage.child);
    stage.engine.step(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::activeCount(), 0u);
    EXPECT_FALSE(sequence->isActive());
}

TEST(Tween, UnscaledTweensRunAtTimeScaleZero) {
    Stage stage;
    // Scaled time stands still, so the first tween keeps its start value and is the one still
    // active at the end. The unscaled one finishes on frame 30 as usual.
    Time::setTimeScale(0);
    float scaled = 0, unscaled = 0;
    Tweens::value([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    int done = 0;
    Tweens::value([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f)
        ->setUnscaled()
        .onComplete([&] { ++done; });
    stage.engine.step(29);
    EXPECT_EQ(done, 0);
    stage.engine.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(Tweens::activeCount(), 1u);
}

TEST(Sequence, InsertPlacesAndCallbacksFireOnTheirFrames) {
    Stage stage;
    std::vector<std::string> log;
    // Logs the frame number at the moment the callback fires, not when it is added.
    auto at = [&](const char* what) {
        return [&log, &stage, what] {
            log.push_back(what + std::string("@") + std::to_string(Time::frameCount()));
        };
    };
    // The next step is frame 1 of the sequence; even a callback at time 0 waits for it.
    const std::int64_t first = Time::frameCount() + 1;
    auto sequence = Tweens::sequence();
    // Append adds at the current end, and join starts together with the last appended tween. The
    // move fills 0 to 0.5 s, the joined scale 0 to 0.25 s, and the interval extends the end to 1
    // s, where the "end" callback goes. The inserted move runs from 0.75 to 1 s, so it does not
    // lengthen the sequence.
    sequence->insertCallback(0, at("zero"))
        .append(Tweens::localMoveX(stage.target(), 5, 0.5f)->onComplete(at("moved")).shared_from_this())
        .join(Tweens::scale(stage.target(), 2, 0.25f))
        .insertCallback(0.25f, at("quarter"))
        .appendInterval(0.5f)
        .appendCallback(at("end"))
        .insert(0.75f,
                Tweens::localMoveY(stage.target(), 3, 0.25f)->setEase(Ease::Linear).shared_from_this());
    sequence->onComplete(at("sequence"));
    EXPECT_EQ(sequence->duration(), 1.0f);
    stage.engine.step(44);  // before 0.75 s: the inserted move has not begun
    EXPECT_EQ(stage.target().localPosition(), Vector3(5, 1, 0));
    stage.engine.step();
    EXPECT_EQ(stage.target().localScale(), Vector3(2, 2, 2));
    stage.engine.step(14);
    // Frame 59 is 14 frames into a linear move of 15 frames from 1 to 3, so y is about 2.867.
    EXPECT_NEAR(stage.target().localPosition().y, 1 + 2 * 14.0f / 15, 1e-4);
    stage.engine.step();
    EXPECT_EQ(stage.target().localPosition(), Vector3(5, 3, 0));
    auto frame = [first](int n) { return std::to_string(first + n - 1); };
    // At 60 frames a second, 0.25 s is frame 15 and 0.5 s is frame 30. On the shared last frame,
    // the callback inside the sequence comes before the sequence's own completion.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@" + frame(1), "quarter@" + frame(15), "moved@" + frame(30),
                                             "end@" + frame(60), "sequence@" + frame(60)}));
}

TEST(Sequence, RestartLoopsReplayTweensAndCallbacks) {
    Stage stage;
    int pings = 0, done = 0;
    auto sequence = Tweens::sequence();
    sequence->append(Tweens::localMoveX(stage.target(), 3, 0.5f)).appendCallback([&] { ++pings; });
    sequence->setLoops(2).onComplete([&] { ++done; });
    // A cycle is 30 frames, so frame 31 is the first of the second one, with x back near 1.
    // Completion is reported once, after both cycles.
    stage.engine.step(31);  // into the second cycle: the move starts again from its start
    EXPECT_EQ(pings, 1);
    EXPECT_LT(stage.target().localPosition().x, 1.5f);
    stage.engine.step(29);
    EXPECT_EQ(pings, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stage.target().localPosition().x, 3.0f);
}

TEST(Sequence, CompleteFiresWhatIsLeftAndACallbackMayKillItsSequence) {
    Stage stage;
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    auto first = Tweens::sequence();
    first->append(Tweens::localMoveX(stage.target(), 4, 1)).appendCallback(note("first end"));
    first->onComplete(note("first done"));
    auto second = Tweens::sequence();
    // Both callbacks sit at 0.1 s, so they fall due on the same frame. The first kills the
    // sequence while it is being played, and the second must then be skipped, along with the
    // completion.
    second->insertCallback(0.1f, [&] {
        log.push_back("second kills itself");
        second->kill();
    });
    second->insertCallback(0.1f, note("second after kill"));
    second->appendInterval(1).onComplete(note("second done"));
    stage.engine.step(10);
    // Called from outside a step after 10 of 60 frames: the move jumps to 4, then the callback not
    // yet reached fires, then the completion.
    first->complete();
    EXPECT_EQ(stage.target().localPosition().x, 4.0f);
    stage.engine.step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"second kills itself", "first end", "first done"}));
}

TEST(Tween, EndlessYoyoReturnsAndCompleteEndsTheCycle) {
    Stage stage;
    int done = 0;
    auto pulse = Tweens::scale(stage.target(), 1.2f, 0.5f);
    pulse->setLoops(-1, LoopType::Yoyo).onComplete([&] { ++done; });
    // Two cycles of 30 frames, out to 1.2 and back, return the scale to 1.
    stage.engine.step(60);
    EXPECT_NEAR(stage.target().localScale().x, 1.0f, 1e-5);
    stage.engine.step(10);
    EXPECT_TRUE(pulse->isActive());
    // An endless tween has no last cycle, so complete ends the current one at its own end value
    // and still fires the callback once.
    pulse->complete();  // in the third cycle, which grows again
    EXPECT_EQ(stage.target().localScale(), Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(done, 1);
}

TEST(Ease, CurvesKeepTheirEndsAndShapes) {
    // The loop needs Linear to be the first and InOutFlash the last of a run of consecutive
    // values; an ease added outside that range would go unchecked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 0), 0.0f) << e;
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 1), 1.0f) << e;
    }
    // 1 - (1 - 0.5)² is 0.75. The Back curves must leave the range from 0 to 1, so code that uses
    // an ease cannot count on staying between start and end.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(evaluateEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);
    // Two flashes: up, down, up again in thirds.
    EXPECT_NEAR(evaluateEase(Ease::Flash, 1.0f / 3), 1.0f, 1e-5);
    EXPECT_NEAR(evaluateEase(Ease::Flash, 2.0f / 3), 0.0f, 1e-5);
    EXPECT_NEAR(evaluateEase(Ease::Flash, 0.5f, 1), 0.5f, 1e-5);
}

}  // namespace
