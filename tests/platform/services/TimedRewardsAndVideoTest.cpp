/*
 * Drives the timed rewards and the video player by hand, with no real waiting: time passes only
 * through the seconds given to update. Callbacks append to a list of events, and the tests compare
 * that list at the end to check both what happened and in which order.
 */
#include <gtest/gtest.h>

#include "platform/services/TimedRewards.h"
#include "platform/services/VideoPlayer.h"
#include "platform/settings/Settings.h"
#include "tests/support/TestJson.h"

using namespace platform;

TEST(TimedRewards, FetchesTheDateThenPaysEachClaimAfterTheInterval) {
    // A fixed clock shows that now() follows the clock passed in: it still equals this value after
    // 61 seconds of updates.
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    Settings settings(testjson::parse(R"({"timedRewards": {"fetchDelaySeconds": 1, "intervalSeconds": 60,
                                                       "rewards": [{"amount": 25}, {"amount": 50}]}})"));
    TimedRewards rewards(TimedRewards::optionsFromSettings(settings), [&] { return fixed; });
    std::vector<std::string> events;
    rewards.timeFetched().subscribe(
        [&](auto when) { events.push_back(when == fixed ? "fetched" : "wrong time"); });
    const int listener =
        rewards.claimed().subscribe([&](std::size_t i) { events.push_back("claimed " + std::to_string(i)); });

    rewards.start();
    EXPECT_FALSE(rewards.hasFetchedTime());
    rewards.update(1);
    EXPECT_TRUE(rewards.hasFetchedTime());
    ASSERT_EQ(rewards.rewards().size(), 2u);
    EXPECT_EQ(rewards.rewards()[0].amount, 25);

    EXPECT_TRUE(rewards.claim(0));
    EXPECT_FALSE(rewards.claim(1)) << "not ready again yet";
    // The first claim started the 60 second interval, so 59 seconds leave 1.
    rewards.update(59);
    EXPECT_DOUBLE_EQ(rewards.secondsUntilReady(), 1);
    rewards.update(1);
    // There are two rewards, so index 7 is refused although the interval is over. The refusal
    // doesn't start a new interval, or claim(1) below would fail.
    EXPECT_FALSE(rewards.claim(7));
    // The claim of reward 1 still succeeds but is no longer heard, so events ends with "claimed
    // 0".
    rewards.claimed().unsubscribe(listener);
    EXPECT_TRUE(rewards.claim(1));
    EXPECT_EQ(events, (std::vector<std::string>{"fetched", "claimed 0"}));
    EXPECT_EQ(rewards.now(), fixed);
}

TEST(VideoPlayer, BecomesReadyPlaysToItsEndAndPauses) {
    VideoPlayer player(VideoPlayer::Options{1, 10, 1280, 720});
    std::vector<std::string> events;
    player.readyToStart = [&] { events.push_back("ready"); };
    player.thumbnailLoaded = [&] { events.push_back("thumbnail " + std::to_string(player.width())); };
    player.finished = [&] { events.push_back("finished"); };

    player.load("https://video.invalid/promo");
    // Playing before the video is ready is remembered: isPlaying stays false now and turns true
    // once the first update makes it ready.
    player.play();
    EXPECT_FALSE(player.isPlaying()) << "not before it is ready";
    EXPECT_EQ(player.width(), 0);
    player.update(1);
    EXPECT_TRUE(player.isPlaying());
    player.update(4);
    player.pause();
    // Paused time doesn't count. The position stays at 4, and the 6 seconds after the next play
    // reach the end at 10.
    player.update(100);
    EXPECT_EQ(player.position(), 4);
    player.play();
    player.update(6);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"thumbnail 1280", "ready", "finished"}));
    EXPECT_EQ(player.calls(),
              (std::vector<std::string>{"load https://video.invalid/promo", "play", "pause", "play"}));
}
