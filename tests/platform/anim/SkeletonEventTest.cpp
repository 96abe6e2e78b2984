/*
 * Tests animation playback without an engine: an AnimationState gets the Knight data, is advanced
 * by hand and reports events and completions through handlers. A table of cases turns what one
 * advance reports into a string such as "Step|Blink|done", which checks the order as well as the
 * names. Separate tests cover what an event carries, queued and unknown animations, and restarts.
 * The last one gives broken skeleton JSON to the parser and compares the messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/JsonAssetCache.h"
#include "platform/anim/SkeletonData.h"
#include "tests/platform/anim/AnimData.h"
#include "tests/support/TestJson.h"

using namespace platform;

namespace {

std::shared_ptr<const SkeletonData> knight() {
    return std::make_shared<const SkeletonData>(
        JsonAssetCache<SkeletonData>::loadFile(animTestAssets() + "/Skeletons/Knight.skel.json", "Knight"));
}

// One row of the table. The length of steps also sets how many times the state is advanced, so an
// empty string at the end checks that nothing more is reported.
struct EventCase {
    const char* what;
    const char* animation;
    bool loop;
    float timeScale;
    float dt;
    // An event whose handler switches to looping "Idle"; empty for none.
    std::string switchOn;
    // What each advance reports, "|"-separated; "done" is a completion.
    std::vector<std::string> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Failures then show the description instead of raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.what;
}

class SkeletonEvents : public testing::TestWithParam<EventCase> {};

TEST_P(SkeletonEvents, FireInTimeOrderPerAdvance) {
    const EventCase& c = GetParam();
    AnimationState state(knight());
    std::string log;
    auto note = [&log](const std::string& what) { log += (log.empty() ? "" : "|") + what; };
    state.setEventHandler([&](const TrackEntry&, const SkeletonEvent& e) {
        note(e.name);
        // Switches animations in the middle of an advance. The old animation's remaining events
        // are dropped: at time scale 3 the first advance covers 0.75 s, yet only Attack_Start is
        // reported and Attack_Shoot is not. The new animation's events start with the next
        // advance.
        if (e.name == c.switchOn) state.setAnimation("Idle", true);
    });
    state.setCompleteHandler([&](const TrackEntry&) { note("done"); });
    state.setTimeScale(c.timeScale);
    ASSERT_TRUE(state.setAnimation(c.animation, c.loop));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // Clearing before the first advance would also discard anything setAnimation had reported,
        // so the expected Attack_Start shows that an event at time 0 waits for the first advance.
        log.clear();
        state.advance(c.dt);
        EXPECT_EQ(log, c.steps[i]) << c.what << ", advance " << i + 1;
    }
}

// The fourth 0.25 s step of Attack reaches its end, where the last event comes before the
// completion; later steps are silent because it doesn't loop. Swing lasts 0.6 s, so its second
// step of 0.35 s passes the end. In a loop the completion comes before the events of the next
// round. With a scale of 0 or below no time passes, and the event at 0 still fires once. Tests are
// named by index because the descriptions contain spaces and commas, which GoogleTest doesn't
// allow in names.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonEvents,
    testing::Values(
        EventCase{"at 0, middle and end, then held",
                  "Attack",
                  false,
                  1,
                  0.25f,
                  "",
                  {"Attack_Start", "Attack_Shoot", "", "AniEnd_Attack|done", "", ""}},
        EventCase{
            "several in one advance", "Swing", false, 1, 0.35f, "", {"Attack_Start|Attack_End", "done"}},
        EventCase{"across a loop wrap",
                  "Idle",
                  true,
                  1,
                  0.4f,
                  "",
                  {"Step", "Blink", "done|Step", "Blink", "done|Step"}},
        EventCase{"one advance over two loops",
                  "Idle",
                  true,
                  1,
                  2.2f,
                  "",
                  {"Step|Blink|done|Step|Blink|done|Step"}},
        EventCase{"a handler switches the animation",
                  "Attack",
                  false,
                  3,
                  0.25f,
                  "Attack_Start",
                  {"Attack_Start", "Step|Blink", "done|Step|Blink"}},
        EventCase{"a negative time scale holds it", "Attack", false, -1, 0.25f, "", {"Attack_Start", ""}},
        EventCase{
            "time scale 0 fires only events at 0", "Attack", false, 0, 0.25f, "", {"Attack_Start", "", ""}},
        EventCase{"time scale 3 fires start and shoot together",
                  "Attack",
                  false,
                  3,
                  0.25f,
                  "",
                  {"Attack_Start|Attack_Shoot", "AniEnd_Attack|done", ""}}),
    [](const testing::TestParamInfo<EventCase>& info) { return "case" + std::to_string(info.index); });

TEST(SkeletonState, EventPayloadAndTimesReachTheHandler) {
    AnimationState state(knight());
    std::vector<SkeletonEvent> seen;
    float timeAtShoot = -1;
    state.setEventHandler([&](const TrackEntry& entry, const SkeletonEvent& e) {
        // Keeps a copy, so the payload can be checked after the handler has returned.
        seen.push_back(e);
        if (e.name == "Attack_Shoot") timeAtShoot = entry.time;
    });
    state.setAnimation("Attack", false);
    state.advance(0.6f);
    // Stops the test here on a wrong count, since the lines below index the second event.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].intValue, 2);
    EXPECT_EQ(seen[1].floatValue, 1.5f);
    EXPECT_EQ(seen[1].stringValue, "arrow");
    // Handlers see the time the advance reached.
    EXPECT_FLOAT_EQ(timeAtShoot, 0.6f);
    EXPECT_FLOAT_EQ(state.current()->time, 0.6f);
}

TEST(SkeletonState, QueueMissingNamesAndRestart) {
    AnimationState state(knight());
    std::vector<std::string> completed;
    state.setCompleteHandler([&](const TrackEntry& entry) { completed.push_back(entry.name()); });
    // With nothing playing, an unknown name is refused and there is still no current entry, so
    // current() may be null.
    EXPECT_FALSE(state.setAnimation("Fly", true));
    EXPECT_EQ(state.current(), nullptr);
    // An unknown animation has duration 0, the same as one that really has no length.
    EXPECT_EQ(state.animationDuration("Fly"), 0.0f);
    EXPECT_EQ(state.animationDuration("Swing"), 0.6f);
    ASSERT_TRUE(state.setAnimation("Swing", false));
    ASSERT_TRUE(state.addAnimation("Idle", true));
    state.advance(0.5f);
    EXPECT_FALSE(state.setAnimation("Fly", false));  // the current animation goes on
    EXPECT_EQ(state.current()->name(), "Swing");
    // The two advances add up to 1.0 s, 0.4 s more than Swing lasts. The surplus isn't carried
    // over into Idle. The refused setAnimation in between didn't empty the queue either.
    state.advance(0.5f);  // Swing completes; Idle starts at 0
    EXPECT_EQ(completed, std::vector<std::string>{"Swing"});
    EXPECT_EQ(state.current()->name(), "Idle");
    EXPECT_EQ(state.current()->time, 0.0f);
    state.advance(0.3f);
    ASSERT_TRUE(state.setAnimation("Idle", true));  // the same animation restarts at 0
    EXPECT_EQ(state.current()->time, 0.0f);
}

TEST(SkeletonData, BrokenDataIsRejectedWithItsPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages name the animation, event index or slot at fault. In the first row the event at 0.7
    // s lies outside an animation of 0.5 s; the last row has one colour component where three or
    // four are needed.
    const Case cases[] = {
        {R"({"animations": {"Hit": {"duration": 0.5, "events": [{"name": "X", "time": 0.7}]}}})",
         "animations.Hit.events[0]: event \"X\" lies after the end of the animation"},
        {R"({"animations": {"Hit": {"duration": -1}}})",
         "animations.Hit.duration: expected a time of 0 or more"},
        {R"({"animations": {"Hit": {"events": [{"time": 0}]}}})",
         "animations.Hit.events[0]: expected a named event"},
        {R"({"slots": [{"name": "a", "color": [1]}]})", "slots.a.color: expected [r, g, b] or [r, g, b, a]"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonData::fromJson(testjson::parse(c.json), "Bad");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
