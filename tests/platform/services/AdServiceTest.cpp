/*
 * Runs scripted adverts against a clock that moves only through the seconds passed to update(),
 * then compares the delivered events and the recorded calls with exact lists. The tests that show
 * adverts hook their handlers first, load, update until the load delay has passed, call show, and
 * update again to play the showing out. Because load and show only start something, the expected
 * times follow from the script's delays and the size of the update steps. One test runs no advert
 * and checks how scripts are read from settings.
 */
#include "platform/services/AdService.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/settings/Settings.h"
#include "tests/support/TestJson.h"

using namespace platform;

namespace {

// Records every event of an advert object with the stand-in's time.
struct EventLog {
    // One entry for each event in order of arrival, written as the time, a space and the event,
    // such as "1.25 opening".
    std::vector<std::string> lines;
    // Total of the steps run() has passed to update(); it carries on over several run() calls, so
    // a second load that takes 1 s is logged at 2.
    double time = 0;

    // Each callback holds a copy of note, and note holds this log's address, so the log must stay
    // in place and alive as long as an update can still fire the hooks.
    AdEvents hooks() {
        auto note = [this](std::string what) { lines.push_back(fmt::format("{} {}", time, what)); };
        return AdEvents{[=] { note("loaded"); },
                        [=](const std::string& m) { note("failedToLoad " + m); },
                        [=] { note("opening"); },
                        [=] { note("started"); },
                        [=](const AdReward& r) { note(fmt::format("rewarded {} {}", r.amount, r.type)); },
                        [=] { note("closed"); },
                        [=] { note("leftApplication"); }};
    }
    // Quarters are exact in binary, so the countdown ends at exactly zero and the logged times
    // compare equal as text. Running 1 s makes four updates, at 0.25, 0.5, 0.75 and 1. A length
    // that is no multiple of 0.25 would run on to the next quarter.
    void run(AdService& ads, double seconds) {
        for (double step = 0.25; seconds > 0; seconds -= step) {
            // Time moves before the update, so an event carries the time at the end of the step
            // that delivered it.
            time += step;
            ads.update(step);
        }
    }
};

// All delays are multiples of the 0.25 s step in EventLog::run, so each one ends exactly on an
// update and the expected times need no rounding. The other tests change single fields of this
// base script.
AdScripts quickScripts() {
    AdScripts scripts;
    scripts.initDelaySeconds = 0.5;
    scripts.rewarded.loadDelaySeconds = 1;
    scripts.rewarded.showSeconds = 5;
    scripts.rewarded.rewardAfterCloseSeconds = 0.25;
    scripts.rewarded.reward = {"Coin", 10};
    scripts.interstitial.loadDelaySeconds = 1;
    scripts.interstitial.showSeconds = 3;
    return scripts;
}

}  // namespace

TEST(AdService, ScriptedRewardedShowingsSendTheirEventsInOrder) {
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> events;
    };
    // The advert loads at 1 and show() is called then. The 5 s of showing count from that call,
    // not from the opening at 1.25, so the close comes at 1 + 5 = 6. A late reward follows 0.25 s
    // after it, at 6.25, and leaving the application falls halfway through, at 1 + 2.5 = 3.5.
    const Case cases[] = {
        {AdOutcome::RewardThenClose,
         {"1 loaded", "1.25 opening", "1.25 started", "6 rewarded 10 Coin", "6 closed"}},
        {AdOutcome::CloseThenReward,
         {"1 loaded", "1.25 opening", "1.25 started", "6 closed", "6.25 rewarded 10 Coin"}},
        {AdOutcome::CloseOnly, {"1 loaded", "1.25 opening", "1.25 started", "6 closed"}},
        {AdOutcome::LeaveApplication,
         {"1 loaded", "1.25 opening", "1.25 started", "3.5 leftApplication", "6 closed"}},
    };
    // Events come from update(), so the opening arrives with the first update after show().
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events.back());
        AdScripts scripts = quickScripts();
        scripts.rewarded.outcomes = {c.outcome};
        // A new service for each case starts with nothing loaded and its script unused, so no case
        // depends on the one before.
        AdService ads(scripts);
        EventLog log;
        auto& video = ads.rewardedVideo();
        video.setEvents(log.hooks());
        video.load("unit-r", {});
        log.run(ads, 1);
        ASSERT_TRUE(video.isLoaded());
        video.show();
        EXPECT_FALSE(video.isLoaded()) << "a showing uses the advert up";
        // Ten seconds outlast the 5 s showing and the late reward, so a repeated or stray event
        // would turn up in the log as well.
        log.run(ads, 10);
        EXPECT_EQ(log.lines, c.events);
        EXPECT_FALSE(ads.showing().has_value());
    }
}

// Each load takes the next entry of fills. The first load fails, the second succeeds and so does
// the third, so the last entry stays in force once the list is used up instead of starting again
// at false.
TEST(AdService, FillScriptDecidesEachLoadAndRequestsAreRecorded) {
    AdScripts scripts = quickScripts();
    scripts.rewarded.fills = {false, true};
    scripts.rewarded.failMessage = "No fill";
    AdService ads(scripts);
    EventLog log;
    auto& video = ads.rewardedVideo();
    video.setEvents(log.hooks());

    AdRequest request;
    request.tagForChildDirectedTreatment = true;
    request.tagForUnderAgeOfConsent = true;
    request.extras = {{"network1_popups", "off"}};
    video.load("unit-child", request);
    log.run(ads, 1);
    EXPECT_FALSE(video.isLoaded());
    // The failed load left nothing to show, so this call leaves a line in calls() but sends no
    // event.
    video.show();
    video.load("unit-normal", AdRequest{false, false, "MA", {}});
    log.run(ads, 1);
    EXPECT_TRUE(video.isLoaded());
    // The loaded advert is dropped inside the load call itself, before an update runs, so
    // isLoaded() is false until the new load finishes.
    video.load("unit-normal", {});
    EXPECT_FALSE(video.isLoaded()) << "a new load replaces the loaded advert";
    log.run(ads, 1);

    EXPECT_EQ(log.lines, (std::vector<std::string>{"1 failedToLoad No fill", "2 loaded", "3 loaded"}));
    // The record holds the requests, not their results: the failed load looks like the others.
    // Flags are written as 0 or 1, and a rating or extras that were not given stay as empty
    // fields.
    EXPECT_EQ(ads.calls(),
              (std::vector<std::string>{
                  "load rewarded unit=unit-child child=1 underAge=1 rating= extras=[network1_popups=off]",
                  "show rewarded ignored: not loaded",
                  "load rewarded unit=unit-normal child=0 underAge=0 rating=MA extras=[]",
                  "load rewarded unit=unit-normal child=0 underAge=0 rating= extras=[]",
              }));
}

// The callback waits for the 0.5 s init delay. An update of 0 leaves it waiting, an update that
// reaches the delay exactly fires it, and later updates do not fire it again.
TEST(AdService, InitialisationCompletesOnlyInUpdate) {
    AdService ads(quickScripts());
    int completed = 0;
    ads.initialize([&] { ++completed; });
    ads.update(0);
    EXPECT_EQ(completed, 0);
    ads.update(0.5);
    EXPECT_EQ(completed, 1);
    ads.update(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ads.calls().front(), "initialize");
}

// The first showing starts at 1 and closes at 1 + 3 = 4, with no "started" event, unlike a
// rewarded video. The second load ends at 5, and its advert is destroyed before another update
// could deliver "5.25 opening".
TEST(AdService, AnInterstitialShowsForItsLengthAndItsDestructionDropsItsEvents) {
    AdService ads(quickScripts());
    // Declared outside the block so that it outlives the advert and can prove that nothing arrives
    // after the destruction.
    EventLog log;
    {
        AdPlacement interstitial = ads.createInterstitial();
        interstitial.setEvents(log.hooks());
        interstitial.load("unit-i", {});
        log.run(ads, 1);
        interstitial.show();
        log.run(ads, 1);
        ASSERT_TRUE(ads.showing().has_value());
        EXPECT_EQ(ads.showing()->kind, AdKind::Interstitial);
        // One of the 3 seconds has been played, which leaves 2.
        EXPECT_DOUBLE_EQ(ads.showing()->remainingSeconds, 2);
        log.run(ads, 2);
        EXPECT_FALSE(ads.showing().has_value());

        interstitial.load("unit-i", {});
        log.run(ads, 1);
        // No update runs between this call and the end of the block, so the showing is dropped
        // before its opening is sent.
        interstitial.show();
    }
    EXPECT_FALSE(ads.showing().has_value()) << "a destroyed advert is not drawn";
    // Five seconds would be enough for the whole 3 s showing if it were still alive.
    log.run(ads, 5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1 loaded", "1.25 opening", "4 closed", "5 loaded"}));
    EXPECT_EQ(ads.calls().back(), "destroy interstitial");
}

TEST(AdService, ScriptsComeFromSettingsWithEnvironmentOverrides) {
    // A fill or outcome may be given as a list or as a single value, and a single value becomes a
    // list of one entry.
    Json assets = testjson::parse(R"({"adverts": {"initDelaySeconds": 2,
        "rewarded": {"fill": [true, false], "showSeconds": 7, "outcome": ["closeOnly", "closeThenReward"],
                     "rewardType": "Gold", "rewardAmount": 3},
        "interstitial": {"fill": false}}})");
    // The lookup is passed in as a function, so the test does not depend on the real environment.
    // The one variable it knows spells the setting's path in capitals with underscores, and its
    // text "1.5" is read as a number.
    Settings settings(assets, Json::object(), [](const std::string& name) -> std::optional<std::string> {
        if (name == "KORVANE_ADVERTS_INTERSTITIAL_SHOW_SECONDS") return "1.5";
        return std::nullopt;
    });
    AdScripts scripts = AdScripts::fromSettings(settings);
    EXPECT_EQ(scripts.initDelaySeconds, 2);
    EXPECT_EQ(scripts.rewarded.fills, (std::vector<bool>{true, false}));
    EXPECT_EQ(scripts.rewarded.showSeconds, 7);
    EXPECT_EQ(scripts.rewarded.outcomes,
              (std::vector<AdOutcome>{AdOutcome::CloseOnly, AdOutcome::CloseThenReward}));
    EXPECT_EQ(scripts.rewarded.reward.type, "Gold");
    EXPECT_EQ(scripts.rewarded.reward.amount, 3);
    EXPECT_EQ(scripts.interstitial.fills, std::vector<bool>{false});
    EXPECT_EQ(scripts.interstitial.showSeconds, 1.5);
    // The settings name no outcome for the interstitial, so the default CloseOnly applies.
    EXPECT_EQ(scripts.interstitial.outcomes, std::vector<AdOutcome>{AdOutcome::CloseOnly});
}

// The closed handler clears its own hooks and replaces its own advert while the service is still
// delivering that event. The service must therefore not rely on the old advert or its handlers
// once the handler returns.
TEST(AdService, AHandlerMayUnhookAndDropItsOwnAdvert) {
    AdService ads(quickScripts());
    std::optional<AdPlacement> interstitial = ads.createInterstitial();
    std::vector<std::string> seen;
    AdEvents events;
    events.loaded = [&] { seen.push_back("loaded"); };
    events.closed = [&] {
        seen.push_back("closed");
        // Asking for the next advert replaces this one from inside its event.
        interstitial->setEvents({});
        // The new advert has no hooks, so its load adds no second "loaded" to seen; isLoaded() at
        // the end shows that it finished.
        interstitial = ads.createInterstitial();
        interstitial->load("unit-i", {});
    };
    interstitial->setEvents(events);
    interstitial->load("unit-i", {});
    ads.update(1);
    interstitial->show();
    // This one update covers the whole 3 s, so it closes the advert and its handler starts the
    // next load. The following update of 1 s completes that load.
    ads.update(3);
    ads.update(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "closed"}));
    EXPECT_TRUE(interstitial->isLoaded());
}

// A showing takes the app away in the update after the show call and brings it back in an update
// after the one that sent it away, once the advert has closed; updates of 0.25 s, numbered from 1.
TEST(AdService, AShowingPausesTheAppOnLaterUpdatesAndResumesItAfterTheClose) {
    struct Case {
        const char* name;
        AdKind kind;
        double showSeconds;
        // Destroys the interstitial just before update 3, so the app must come back in that update
        // instead of waiting for the close.
        bool dropWhileShowing;
        std::vector<std::string> events;
    };
    // Even with no showing time the return waits for update 2. A showing of 1 s closes in update
    // 4, after four steps of 0.25 s, and the app returns in update 5. Focus goes before the pause,
    // and the pause ends before focus comes back.
    const std::vector<std::string> atOnce{"1 focus 0", "1 pause 1", "2 pause 0", "2 focus 1"};
    const Case cases[] = {
        {"rewarded, no showing time", AdKind::Rewarded, 0, false, atOnce},
        {"interstitial, no showing time", AdKind::Interstitial, 0, false, atOnce},
        {"interstitial for 1 s",
         AdKind::Interstitial,
         1,
         false,
         {"1 focus 0", "1 pause 1", "5 pause 0", "5 focus 1"}},
        {"interstitial dropped while on screen",
         AdKind::Interstitial,
         1,
         true,
         {"1 focus 0", "1 pause 1", "3 pause 0", "3 focus 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScripts scripts = quickScripts();
        scripts.rewarded.showSeconds = c.showSeconds;
        scripts.interstitial.showSeconds = c.showSeconds;
        AdService ads(scripts);
        std::vector<std::string> events;
        // The handlers read this by reference. It stays 0 through load and show, so an event sent
        // too early would be labelled 0.
        int update = 0;
        ads.setAppEvents(
            {[&](bool on) { events.push_back(fmt::format("{} focus {}", update, on ? 1 : 0)); },
             [&](bool on) { events.push_back(fmt::format("{} pause {}", update, on ? 1 : 0)); }});
        // The caller owns an interstitial while the service keeps the rewarded video, so only the
        // interstitial can be dropped in mid-showing. After the reset, advert points to a
        // destroyed object and must not be used.
        std::optional<AdPlacement> interstitial;
        AdPlacement* advert = &ads.rewardedVideo();
        if (c.kind == AdKind::Interstitial) advert = &interstitial.emplace(ads.createInterstitial());
        advert->load("unit", {});
        ads.update(1);
        advert->show();
        EXPECT_TRUE(events.empty()) << "nothing inside the show call";
        for (update = 1; update <= 8; ++update) {
            if (c.dropWhileShowing && update == 3) interstitial.reset();
            ads.update(0.25);
        }
        EXPECT_EQ(events, c.events);
    }
}
