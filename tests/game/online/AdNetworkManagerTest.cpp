/*
 * Checks how the advert manager turns the events of a scripted advert network into answers for the
 * game. A test sets the script, requests an advert, steps the engine until it has loaded, shows it
 * and watches the callback or the return value. Rewarded videos answer later through a callback,
 * while interstitials report at once whether they were shown. A showing uses up the loaded advert,
 * so a new request and some loading time must come before the next one.
 */
#include "online/AdNetworkManager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/UserData.h"
#include "online/OnlineTypes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/EngineServices.h"

namespace {

using platform::AdOutcome;

// The manager started on the stand-in network: each showing lasts one second, a late reward comes
// 0.2 s after the close.
class AdNetworkManagerTest : public testing::Test {
protected:
    // The network script is filled in before the manager is first fetched, so its start and its
    // first loads already run under these timings.
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        OnlineTypes::registerAll();
        platform::AdScripts& scripts = network().scripts();
        scripts.rewarded.showSeconds = 1.0;
        scripts.rewarded.rewardAfterCloseSeconds = 0.2;
        manager = &AdNetworkManager::instance();
        engine.stepSeconds(2.0);  // started, both adverts loaded
    }

    // Asks the current engine services on each call and keeps no reference, so it follows the
    // engine that this test has installed.
    static platform::AdService& network() { return platform::EngineServices::current().adverts(); }

    platform::HeadlessEngine engine{.seed = 1, .frameRate = 60};
    AdNetworkManager* manager = nullptr;
};

TEST_F(AdNetworkManagerTest, EachShowingAnswersOnceAndAtItsMoment) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        double quietUntil;  // seconds after the show with no answer yet
        bool answer;
    };
    // The quiet times end just before the expected moment, and 0.07 s more, about four frames,
    // must bring the answer. A reward after the close comes at 1.0 + 0.2 = 1.2 s, between 1.19 and
    // 1.26. Without a reward the manager waits 0.4 s from the close, so false comes at about 1.4
    // s, between 1.38 and 1.45. That wait is what lets a late reward still count.
    const Case cases[] = {
        {"rewarded, then closed: true a frame after the reward", AdOutcome::RewardThenClose, 0.99, true},
        {"closed, rewarded 0.2 s later: true", AdOutcome::CloseThenReward, 1.19, true},
        {"closed without a reward: false 0.4 s after the close", AdOutcome::CloseOnly, 1.38, false},
        {"the viewer left: false", AdOutcome::LeaveApplication, 1.38, false},
    };
    EXPECT_TRUE(manager->IsInterstitialAdLoaded());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network().scripts().rewarded.outcomes = {c.outcome};
        manager->RequestRewardBasedVideo();
        // The previous case has used up its video, so this one needs its own, and 1.1 s is enough
        // for it to load.
        engine.stepSeconds(1.1);
        ASSERT_TRUE(manager->IsRwdAdLoaded());
        std::vector<bool> answers;
        manager->ShowRewardAd("Energy", 3, [&answers](bool success) { answers.push_back(success); });
        EXPECT_EQ(manager->rwdType, "Energy");
        EXPECT_EQ(manager->rwdValue, 3);
        engine.stepSeconds(c.quietUntil);
        EXPECT_TRUE(answers.empty());
        engine.stepSeconds(0.07);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // Two more seconds run past the 0.4 s wait after the close, so a stray false following a
        // true, or a repeated answer, would show up here.
        engine.stepSeconds(2.0);
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << "one answer per showing";
    }
}

TEST_F(AdNetworkManagerTest, StartsTheNetworkAndThenLoadsTheRewardedVideoAndAnInterstitial) {
    std::vector<std::string> calls;
    // Cuts the unit id off the recorded call so that the order can be compared without it. A call
    // without that part, such as the initialization, stays whole because the search then returns
    // npos.
    for (const std::string& call : network().calls()) calls.push_back(call.substr(0, call.find(" unit")));
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "load rewarded", "load interstitial"}));
    EXPECT_TRUE(manager->IsRwdAdLoaded());
    EXPECT_TRUE(manager->IsInterstitialAdLoaded());
}

TEST_F(AdNetworkManagerTest, WithNothingLoadedAShowIsNeverAnswered) {
    network().scripts().rewarded.outcomes = {AdOutcome::RewardThenClose};
    std::vector<bool> answers;
    manager->ShowRewardAd("Energy", 3, [&answers](bool success) { answers.push_back(success); });
    // The second request comes while the first video is showing. Its callback must be dropped
    // without a call, and it must not take the place of the first one: the single true belongs to
    // the first show.
    manager->ShowRewardAd("Energy", 3, [&answers](bool success) { answers.push_back(success); });
    engine.stepSeconds(3.0);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the second show found nothing loaded";
}

}  // namespace

namespace {

// The fake clock reads 2026-01-01 00:00:00; the rules' grace time counts from the login time.
TEST_F(AdNetworkManagerTest, AnInterstitialShowsOnlyWhenLoadedAndPastTheGraceTime) {
    struct Case {
        const char* name;
        std::optional<std::string> authTime;
        int timingValue;
        bool loaded;
        bool shown;
    };
    // With the login ten seconds ago, a grace time of 11 refuses and one of 10 allows, so the
    // limit itself counts as past. The rows with a missing or malformed login time use a grace
    // time of 0, so nothing but the refusal of the text can stop the show. The impossible date
    // must not roll over into March, which would lie far enough in the past to pass.
    const Case cases[] = {
        {"one second short", "2025-12-31 23:59:50", 11, true, false},
        {"exactly the grace time", "2025-12-31 23:59:50", 10, true, true},
        {"no grace time", "2026-01-01 00:00:00", 0, true, true},
        {"a login in the future", "2026-01-01 00:00:05", 0, true, false},
        {"half a second rounds to even: 51.5 s is 52 s", "2025-12-31 23:59:51.5", 9, true, false},
        {"half a second rounds to even: 50.5 s is 50 s", "2025-12-31 23:59:50.5", 10, true, true},
        {"nothing loaded", "2025-12-31 23:59:50", 0, false, false},
        {"no login time", std::nullopt, 0, true, false},
        {"an empty login time", "", 0, true, false},
        {"another format", "2025/12/31 23:59:50", 0, true, false},
        {"an impossible date", "2025-02-30 12:00:00", 0, true, false},
        {"trailing text", "2025-12-31 23:59:50Z", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts whether the next request is filled. The unfilled case directly follows one that
        // shows its advert, so no earlier interstitial is left to make it look loaded.
        network().scripts().interstitial.fills = {c.loaded};
        manager->RequestInterstitial();
        engine.stepSeconds(1.1);
        ASSERT_EQ(manager->IsInterstitialAdLoaded(), c.loaded);
        UserData::_intstiData._authTime = c.authTime;
        const std::size_t calls = network().calls().size();
        EXPECT_EQ(manager->ShowInterstitialAdByFixedTime(c.timingValue), c.shown);
        // An earlier showing may have left the same text at the end of the log, so the log must
        // also have grown during this call.
        const bool showCalled =
            network().calls().size() > calls && network().calls().back() == "show interstitial";
        EXPECT_EQ(showCalled, c.shown);
        engine.stepSeconds(4.0);  // the showing ends
    }
}

TEST_F(AdNetworkManagerTest, ShowInterstitialAdAnswersWhetherOneWasShownAndRequestsNone) {
    EXPECT_TRUE(manager->ShowInterstitialAd());
    // The log length is taken after the successful show. The second call finds the advert used up
    // and must return false without adding an entry, neither a show nor a new load.
    const std::size_t calls = network().calls().size();
    EXPECT_FALSE(manager->ShowInterstitialAd()) << "used up";
    EXPECT_EQ(network().calls().size(), calls) << "no new request, no show";
    EXPECT_FALSE(manager->IsInterstitialAdLoaded());
}

}  // namespace
