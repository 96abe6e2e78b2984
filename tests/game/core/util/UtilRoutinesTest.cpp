/*
 * Checks helpers that act over time or lead out of the game logic: delayed calls, the camera
 * shake, the timed-rewards clock, an item's stat range and the support mail. The routine tests
 * share an engine running ten frames a second, so step(n) advances n tenths of a second, and a
 * counter shows how many callbacks ran. The remaining tests fill in only what their helper reads,
 * and those that install a clock or mail source set it back to null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/registry/GameSceneClass.h"
#include "core/saved/Item.h"
#include "core/tables/DBLoader.h"
#include "core/util/Util.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/render/Camera.h"
#include "platform/sched/Scheduler.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// An empty component that serves only as an owner for routines.
struct Probe : platform::Component {};

class UtilRoutines : public testing::Test {
protected:
    platform::HeadlessEngine engine{.seed = 3, .frameRate = 10};
    int calls = 0;
    // Callbacks made here share one counter and hold a pointer to the fixture, so they must not
    // run after it is gone.
    std::function<void()> count() {
        return [this] { ++calls; };
    }
};

TEST_F(UtilRoutines, DelayedCallsWithAndWithoutAComponent) {
    auto owner = engine.spawn<Probe>("Owner");
    Util::CallFuncAfterTime(0.5f, count(), owner.get());
    Util::CallFuncAfterTime(0.5f, count(), nullptr);
    Util::CallFuncAfterTime(0.1f, nullptr, nullptr);  // nothing to call
    // Half a second is five frames: nothing may have run after four, and both calls have run after
    // the fifth.
    engine.step(4);
    EXPECT_EQ(calls, 0);
    engine.step(1);
    EXPECT_EQ(calls, 2);
    // Another full second shows that a delayed call fires once and does not repeat.
    engine.step(10);
    EXPECT_EQ(calls, 2);
}

// A call started with a component ends when that component's object is destroyed, while one
// started with null has no owner to end it. Of the two calls only the second arrives.
TEST_F(UtilRoutines, ComponentFreeCallOutlivesItsCaller) {
    auto caller = engine.spawn<Probe>("Screen");
    Util::CallFuncAfterTime(1, count(), caller.get());
    Util::CallFuncAfterTime(1, count(), nullptr);
    platform::Destroy(caller->gameObject());
    engine.step(12);
    EXPECT_FALSE(caller);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilRoutines, StopAllCancelsEveryonesComponentFreeCalls) {
    auto mine = engine.spawn<Probe>("Mine");
    auto other = engine.spawn<Probe>("OtherScreen");
    Util::CallFuncAfterTime(1, count(), mine.get());
    Util::CallFuncAfterTime(1, count(), other.get());
    Util::CallFuncAfterTime(1, count(), nullptr);                 // another screen's
    platform::Scheduler::CallAfter(1, count(), "someone's tag");  // started elsewhere
    // Stops the routines of the given component and also the calls that no component owns, whoever
    // started them and whatever their tag. Of the four calls above, only the one owned by the
    // other component is left.
    Util::CallStopAllCoroutine(mine.get());
    engine.step(20);
    EXPECT_EQ(calls, 1);  // only the other component's own routine
    EXPECT_EQ(platform::Scheduler::RunningCount(), 0u);

    Util::CallFuncAfterTime(1, count(), nullptr);
    // With null there is no component to stop, yet the calls without an owner are still cancelled.
    Util::CallStopAllCoroutine(nullptr);
    engine.step(20);
    EXPECT_EQ(calls, 1);
}

// Without an animator there is nothing to wait for, so the callback runs inside the call, before
// any engine step. A null callback is accepted as well, and no routine stays behind.
TEST_F(UtilRoutines, AnimationWaitWithoutAnAnimatorCallsAtOnce) {
    auto owner = engine.spawn<Probe>();
    Util::CallFuncAfterChangedAnimEnd(*owner, nullptr, count());
    EXPECT_EQ(calls, 1);
    Util::CallFuncAfterChangedAnimEnd(*owner, nullptr, nullptr);
    EXPECT_EQ(owner->runningRoutineCount(), 0u);
}

TEST_F(UtilRoutines, EarthQuakeShakesAroundTheAxisAndPutsTheCameraBack) {
    // The registered battlefield camera shakes, not whichever camera the engine calls main.
    platform::GameObject& otherCamera = engine.object("Other Camera");
    otherCamera.AddComponent<platform::Camera>();
    platform::GameObject& cameraObject = engine.object("Main Camera");
    const platform::Vector3 start{3, 2, -7};
    cameraObject.transform().setPosition(start);
    GameSceneClass::_gMainCamTs = &cameraObject.transform();
    auto owner = engine.spawn<Probe>();
    owner->StartCoroutine(Util::earthQuake(0.5f));

    engine.step(4);  // it waits half a second: the shake begins in the fifth frame
    EXPECT_EQ(cameraObject.transform().position(), start);
    float factor = 1;
    bool moved = false;
    for (int frame = 0; frame < 5; ++frame) {
        engine.step();
        // The shake's strength starts at 1 and loses twice the frame time, 0.2, in each frame, so
        // the bounds are 0.8, 0.6, 0.4, 0.2 and about 0. The small tolerance covers rounding in
        // the repeated subtraction.
        factor -= 2 * 0.1f;
        platform::Vector3 p = cameraObject.transform().position();
        // x swings around 0 and not around its starting value of 3, while y swings around its
        // starting height.
        EXPECT_LE(std::fabs(p.x), std::fabs(factor) + 1e-5f) << frame;
        EXPECT_LE(std::fabs(p.y - start.y), std::fabs(factor) + 1e-5f) << frame;
        // During the shake z is held at -10, although the camera started at -7; only the final
        // restore brings the old value back.
        EXPECT_EQ(p.z, -10) << frame;
        moved = moved || p.x != start.x;
    }
    EXPECT_TRUE(moved);
    engine.step(3);
    EXPECT_EQ(cameraObject.transform().position(), start);
    EXPECT_EQ(owner->runningRoutineCount(), 0u);
    EXPECT_EQ(otherCamera.transform().position(), platform::Vector3(0, 0, 0));
}

// Having a camera named Main Camera in the scene is not enough. Unless its transform is registered
// in GameSceneClass, the routine moves nothing and still ends.
TEST_F(UtilRoutines, EarthQuakeWithoutARegisteredCameraMovesNothing) {
    platform::GameObject& mainCamera = engine.object("Main Camera");
    mainCamera.AddComponent<platform::Camera>();
    auto owner = engine.spawn<Probe>();
    owner->StartCoroutine(Util::earthQuake(0.5f));
    // Twelve frames cover both the wait of half a second and the half second of shaking.
    for (int frame = 0; frame < 12; ++frame) {
        engine.step();
        EXPECT_EQ(mainCamera.transform().position(), platform::Vector3(0, 0, 0)) << frame;
    }
    EXPECT_EQ(owner->runningRoutineCount(), 0u);
}

// The camera is passed in, so none has to be registered. The argument 5 is not the wait: after
// seven frames the shake has already put z at -10. When the camera is destroyed in the middle, the
// routine finishes early instead of going on with a missing transform.
TEST_F(UtilRoutines, EarthQuakeOnAGivenCameraThatGoesAway) {
    platform::GameObject& camera = engine.object("Cam");
    auto owner = engine.spawn<Probe>();
    owner->StartCoroutine(Util::earthQuake(5, platform::Ref<platform::Transform>(&camera.transform())));
    engine.step(7);
    EXPECT_EQ(camera.transform().position().z, -10);
    platform::Destroy(camera);
    engine.step(3);
    EXPECT_EQ(owner->runningRoutineCount(), 0u);
}

TEST(UtilClock, TimedRewardsClockReadsItsLocalTime) {
    // POSIX counts the offset in TZ westward, so the minus sign means ahead of UTC. tzset makes
    // the C library take up the new value.
    setenv("TZ", "UTC-9", 1);  // nine hours east
    tzset();
    using namespace std::chrono;
    auto instant = sys_days{year{2026} / 3 / 4} + hours{20} + minutes{30} + milliseconds{1500};
    platform::TimedRewards rewards(platform::TimedRewards::Options{}, [&] { return instant; });
    Util::ClockReading reading = Util::ReadTimedRewardsClock(rewards);
    // 20:30 plus nine hours passes midnight, so the reading is 05:30 on the next day, with the
    // second and a half kept.
    EXPECT_EQ(reading, sys_days{year{2026} / 3 / 5} + hours{5} + minutes{30} + milliseconds{1500});

    Util::SetTimedRewardsClock(
        [&]() -> std::optional<Util::ClockReading> { return Util::ReadTimedRewardsClock(rewards); });
    EXPECT_EQ(Util::GetTimeHour(), 5);
    // The count is taken from the local reading as if it were UTC: midnight of 5 March is
    // 1772668800, 05:30 adds 19800, and 1.5 seconds rounds to 2.
    EXPECT_EQ(Util::GetUnixTime(), 1772688602);  // 05:30:01.5 rounds to the even second
    // The hook refers to the local rewards object, so it must be removed before that object goes
    // out of scope.
    Util::SetTimedRewardsClock(nullptr);
}

TEST(UtilItems, StatRangeOfAnItemFollowsItsEquipmentRow) {
    loadTablesFromText(R"({
        "Eq_1": {"_gdeSchema": "Equipment", "Index": 20005, "StatRangeNormal": [1.0, 2.0],
                 "StatRangeMagic": [3.0, 4.0], "StatRangeRare": [5.0, 6.0], "StatRangeUnique": [7.0, 8.0]}
    })");
    Item item;
    item._iNo = 20005;
    struct Case {
        int rating;
        std::vector<float> range;  // empty: none
    };
    // Ratings 1 to 4 select the Normal, Magic, Rare and Unique columns in that order: rating 3
    // gives 5 to 6. Ratings on either side, 0 and 5, give a null pointer and not an empty range.
    const Case cases[] = {{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6}}, {4, {7, 8}}, {0, {}}, {5, {}}};
    for (const Case& c : cases) {
        item._rating = c.rating;
        const std::vector<float>* range = Util::GetItemEqStatRange(item);
        if (c.range.empty()) {
            EXPECT_EQ(range, nullptr) << c.rating;
        } else {
            ASSERT_NE(range, nullptr) << c.rating;
            EXPECT_EQ(*range, c.range) << c.rating;
        }
    }
    // A valid rating does not help when no Equipment row has the item's index.
    item._iNo = 99;
    item._rating = 1;
    EXPECT_EQ(Util::GetItemEqStatRange(item), nullptr);
}

TEST(UtilMail, SupportMailGoesToTheUrlOpenerEscaped) {
    unsetenv("DISPLAY");  // record the URL instead of starting a mail program
    unsetenv("WAYLAND_DISPLAY");
    platform::HeadlessEngine engine;
    loadTablesFromText(
        R"({ "GameVersion": {"_gdeSchema": "GameVersion", "GameVer": "1.8.0", "BuildType": "LIVE"} })");
    Util::SetSupportMailPlayerSource([](Util::SupportMail& mail) {
        mail.userId = "u 1";
        mail.advertisingId = "ad";
        // A raw & here would end the body and start another mailto field, so the nickname shows
        // whether values are escaped: it must come out as me%26cc%3Dx%40y.z.
        mail.nickname = "me&cc=x@y.z";
    });
    Util::SendMailEvent(true);
    // Removed before the checks, because a failing ASSERT leaves the test at once and the source
    // would stay set for later tests.
    Util::SetSupportMailPlayerSource(nullptr);
    const auto& opened = platform::EngineServices::current().urls().opened();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(url.rfind("mailto:support@tessaly.example?subject=Review%20by%20RATE%20US&body=", 0), 0u)
        << url;
    EXPECT_NE(url.find("Game%20Version%20%3A%201.8.0%0A%0ATqUID%20%3A%20u%201%0A%0AAdsID%20%3A%20ad"),
              std::string::npos);
    EXPECT_NE(url.find("Nickname%20%3A%20me%26cc%3Dx%40y.z%0A%0A________"), std::string::npos);
    // The search begins just past the & of &body=, so it finds a separator only if the body
    // contains an unescaped one.
    EXPECT_EQ(url.find('&', url.find("&body=") + 1), std::string::npos);  // one field separator only
}

}  // namespace
