/*
 * Drives an Animator through the "Title" controller asset one frame at a time and checks which
 * state it is in. The tests set parameters or triggers, step the engine and then read the state,
 * since a change takes effect in a later frame and not in the setter. A small coroutine component
 * records the frame in which a wait on the animator ends. The last test needs no engine: it feeds
 * broken graphs straight to the controller's parser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorWait.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Time.h"
#include "tests/platform/anim/AnimData.h"
#include "tests/support/TestJson.h"

using namespace platform;

namespace {

// At 10 frames a second one step is 0.1 s, which the expected times below rely on. The engine is
// declared before the animator because members are initialized in that order and the animator is
// spawned from it.
struct Title {
    HeadlessEngine engine{.frameRate = 10, .assets = animTestAssets()};
    Ref<Animator> animator = engine.spawn<Animator>("Title");
    Title() { EXPECT_TRUE(animator->setController("Title")); }
};

// Starts the wait and notes the frame it ends in.
class Waiter : public Component {
public:
    // Stays -1 until the wait is over, so a wait that never ends can't be mistaken for a frame
    // number.
    std::int64_t endedAt = -1;
    void begin(Ref<Animator> animator) { StartCoroutine(run(animator)); }

private:
    Routine run(Ref<Animator> animator) {
        co_await WaitForNextStatePlayedOnce(animator);
        endedAt = Time::frameCount();
    }
};

}  // namespace

TEST(Animator, TriggerMovesToTheNextStateAndIsUsedUp) {
    Title title;
    EXPECT_EQ(title.animator->currentState().name, "Idle");
    title.engine.step(3);
    EXPECT_EQ(title.animator->currentState().name, "Idle");
    title.animator->SetTrigger("StartTitle");
    title.engine.step();
    EXPECT_EQ(title.animator->currentState().name, "Intro");
    // Intro lasts 0.5 s and the frame that enters it already advances it: 0.1 / 0.5 = 0.2. Four
    // more frames bring it to 1.0.
    EXPECT_NEAR(title.animator->currentState().normalizedTime, 0.2f, 1e-5);
    title.engine.step(4);  // Intro has played once; its exit transition runs next frame
    EXPECT_TRUE(title.animator->isInState("Intro"));
    EXPECT_GE(title.animator->currentState().normalizedTime, 1.0f);
    title.engine.step();
    EXPECT_TRUE(title.animator->isInState("Title"));
    // Back in Idle, a trigger that was still set would start Intro again within these two frames.
    title.animator->Play("Idle");
    title.engine.step(2);
    EXPECT_TRUE(title.animator->isInState("Idle"));  // the trigger was used up
}

TEST(Animator, BoolAndIntParametersAndAnyState) {
    Title title;
    title.animator->Play("Title");
    struct Step {
        const char* set;
        int value;
        const char* state;
    };
    // The rows share one animator, so a row starts in the state the row before it left. Level 2 is
    // too low to leave Title and 3 moves on to Boss; once UnOff is false, changing Level no longer
    // moves it out of Off.
    const Step steps[] = {
        {"Level", 2, "Title"}, {"Level", 3, "Boss"}, {"UnOff", 0, "Off"},
        {"Level", 0, "Off"},   {"UnOff", 1, "Idle"},
    };
    for (const Step& s : steps) {
        if (std::string(s.set) == "Level") {
            title.animator->SetInteger(s.set, s.value);
        } else {
            title.animator->SetBool(s.set, s.value != 0);
        }
        title.engine.step();
        EXPECT_EQ(title.animator->currentState().name, s.state) << s.set << " = " << s.value;
    }
    EXPECT_EQ(title.animator->GetInteger("Level"), 0);
    EXPECT_TRUE(title.animator->GetBool("UnOff"));
    title.animator->SetBool("Missing", true);  // logged, nothing else
    EXPECT_FALSE(title.animator->GetBool("Missing"));
    EXPECT_FALSE(title.animator->Play("Missing"));
}

TEST(Animator, WaitEndsWhenTheNextStateHasPlayedOnce) {
    Title title;
    auto waiter = title.engine.spawn<Waiter>("Waiter");
    const std::int64_t start = Time::frameCount();
    title.engine.step(2);
    title.animator->SetTrigger("StartTitle");
    // The wait begins while Idle is still current, with the trigger set but not yet acted on, so
    // it has to see the change to Intro before it can count a full play.
    waiter->begin(title.animator);
    title.engine.step(10);
    // Frame start+3 enters Intro (0.5 s at 10 frames a second): it has played once at frame start+7.
    EXPECT_EQ(waiter->endedAt, start + 7);
}

TEST(Animator, WaitEndsAtOnceWithoutAnAnimator) {
    HeadlessEngine engine;
    auto waiter = engine.spawn<Waiter>("Waiter");
    waiter->begin(Ref<Animator>());
    // No step is needed: the coroutine runs inside begin, and with an empty reference it gets to
    // its last line without suspending.
    EXPECT_EQ(waiter->endedAt, Time::frameCount());
}

TEST(AnimatorController, BrokenGraphsAreRejected) {
    struct Case {
        const char* json;
        const char* message;
    };
    // A message starts with the place in the JSON, such as transitions[0].to. The second row has
    // an exit time so that the unknown state is what gets reported, not the lack of a condition.
    const Case cases[] = {
        {R"({"states": []})", "states: expected at least one state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transitions[0].to: no state \"B\""},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0]: needs conditions or an exit time"},
        {R"({"parameters": [{"name": "On", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "On"}]}]})",
         "transitions[0]: bool \"On\" needs \"is\""},
        {R"({"parameters": [{"name": "On", "type": "float"}], "states": [{"name": "A"}]})",
         "parameters.On.type: expected bool, int or trigger"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::fromJson(testjson::parse(c.json), "Bad");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            // The whole text is compared, so rewording a parser message means changing the table
            // too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
